#include "platform/widgets/HeardText.h"

#include <QRegularExpression>

QString HeardText::Counted(const QString& noun, double count) {
    // The first word takes the mark: "partie à jouer", "parties à jouer".
    static const QRegularExpression head(R"(^\S*[^\ssxz](?=\s|$))");
    if (std::abs(count) < 2) return noun;
    QString plural = noun;
    if (const auto match = head.match(noun); match.hasMatch()) plural.insert(match.capturedEnd(), 's');
    return plural;
}

QString HeardText::Of(const QString& plainText, const QString& unit) {
    static const QRegularExpression fraction(R"((\d)\s*/\s*(\d))");
    // A figure as the app writes it: "250", "1,23K", "12.5".
    static const QRegularExpression figure(R"((\d+(?:[.,]\d+)?)\s?([KM])?)");
    QString heard = plainText.simplified();
    heard.replace(fraction, "\\1 sur \\2");
    if (unit.isEmpty()) return heard;

    // "X3" beside a picture is three of what it shows.
    static const QRegularExpression times(R"(^[X×]\s?(?=\d))");
    heard.remove(times);
    QRegularExpressionMatch last;
    for (const QRegularExpressionMatch& match : figure.globalMatch(heard)) last = match;
    if (!last.hasMatch()) return heard;
    const double count =
        last.captured(1).replace(',', '.').toDouble() * (last.captured(2).isEmpty() ? 1 : 1000);
    const QString after = QStringView(heard).mid(last.capturedEnd()).startsWith(' ') ? "" : " ";
    return heard.insert(last.capturedEnd(), ' ' + Counted(unit, count) + after).simplified();
}
