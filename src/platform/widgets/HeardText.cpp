#include "platform/widgets/HeardText.h"

#include <QRegularExpression>

namespace {

/// Says what the figure that ends at `end` counts, in place of the unit's short form when one is drawn there.
void Name(QString& heard, qsizetype end, double count, const QString& noun) {
    static const QRegularExpression shortForm(R"( ?(\p{L}+)(?!\p{L}))");
    const QString counted = HeardText::Counted(noun, count);
    const auto written = shortForm.match(heard, end, QRegularExpression::NormalMatch,
                                         QRegularExpression::AnchorAtOffsetMatchOption);
    if (const QString word = written.captured(1);
        written.hasMatch() && word.size() < noun.size() && noun.startsWith(word)) {
        heard.replace(end, written.capturedLength(), ' ' + counted);
        return;
    }
    const QString after = QStringView(heard).mid(end).startsWith(' ') ? "" : " ";
    heard.insert(end, ' ' + counted + after);
}

}  // namespace

QString HeardText::Counted(const QString& noun, double count) {
    // The first word takes the mark: "partie à jouer", "parties à jouer".
    static const QRegularExpression head(R"(^\S*[^\ssxz](?=\s|$))");
    if (std::abs(count) < 2) return noun;
    QString plural = noun;
    if (const auto match = head.match(noun); match.hasMatch()) plural.insert(match.capturedEnd(), 's');
    return plural;
}

QString HeardText::Of(const QString& plainText, const QString& unit) {
    return Of(plainText, unit.isEmpty() ? QStringList() : QStringList{unit});
}

QString HeardText::Of(const QString& plainText, const QStringList& units) {
    static const QRegularExpression fraction(R"((\d)\s*/\s*(\d))");
    // A figure as the app writes it: "250", "1,23K", "12.5".
    static const QRegularExpression figure(R"((\d+(?:[.,]\d+)?)\s?([KM])?)");
    QString heard = plainText.simplified();
    heard.replace(fraction, "\\1 sur \\2");
    if (units.isEmpty()) return heard;

    // "X3" beside a picture is three of what it shows.
    static const QRegularExpression times(R"(^[X×]\s?(?=\d))");
    heard.remove(times);
    std::vector<QRegularExpressionMatch> figures;
    for (const QRegularExpressionMatch& match : figure.globalMatch(heard)) figures.push_back(match);
    // One unit counts the last figure; several count the figures in turn.
    if (units.size() == 1 && figures.size() > 1) figures.erase(figures.begin(), figures.end() - 1);
    // From the last, so that the places of those before it still hold.
    for (auto index = std::ssize(figures) - 1; index >= 0; --index) {
        if (index >= units.size()) continue;
        const QRegularExpressionMatch& match = figures[index];
        const double count =
            match.captured(1).replace(',', '.').toDouble() * (match.captured(2).isEmpty() ? 1 : 1000);
        Name(heard, match.capturedEnd(), count, units[index]);
    }
    return heard.simplified();
}

QString HeardText::Whole(qint64 number) {
    constexpr int Group = 3;
    QString digits = QString::number(std::abs(number));
    for (qsizetype at = digits.size() - Group; at > 0; at -= Group) digits.insert(at, ' ');
    return number < 0 ? '-' + digits : digits;
}

QString HeardText::Count(qint64 number, const QString& noun) {
    return Whole(number) + ' ' + Counted(noun, static_cast<double>(number));
}
