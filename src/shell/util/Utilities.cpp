/*
 * Covers cache paths, pictures sent as Base64, server dates, short number labels and random
 * indices. Bad input is treated by kind: malformed Base64 throws, an undecodable picture becomes a
 * failed sprite, and an unreadable date becomes EarliestDate.
 */
#include "shell/util/Utilities.h"

#include <QDir>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <cmath>

#include "platform/loop/Failure.h"
#include "platform/loop/Log.h"
#include "platform/storage/Folders.h"

namespace Jubolark::Utility {

QString Utilities::GetCachePath() {
    const QString path = PersistentDataPath() + "/SocketCache/";
    QDir().mkpath(path);
    return path;
}

QString Utilities::ConstructPath(const QString& directoryPath, const QString& filenameWithExtension) {
    // Folders in the given name are dropped: "a/b/c.png" adds only "c.png".
    return QDir(directoryPath).path() + '/' + filenameWithExtension.section('/', -1);
}

QByteArray Utilities::DecodeBase64(const QString& text) {
    QByteArray compact = text.toLatin1();
    // Strict decoding below would reject the blanks and line breaks of wrapped text.
    compact.removeIf([](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });
    const auto decoded = QByteArray::fromBase64Encoding(compact, QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded) throw Failure("malformed Base64");
    return *decoded;
}

Sprite Utilities::GetSpriteFromByteArray(const QByteArray& image) {
    try {
        return Sprite(Sprite::Decode(image));
    } catch (const Failure& failure) {
        Log::Error(QStringLiteral("Couldn't decode a picture: ") + failure.what());
        return Sprite(QImage());
    }
}

Sprite Utilities::ConvertBase64ToSprite(const QString& imageBase64) {
    // Only the picture step is caught; a Failure from DecodeBase64 reaches the caller.
    return GetSpriteFromByteArray(DecodeBase64(imageBase64));
}

QDateTime Utilities::EarliestDate() {
    return QDateTime(QDate(1, 1, 1), QTime(0, 0), Qt::UTC);
}

QDateTime Utilities::ExtendedISOtoDateTime(const QString& ISOString) {
    static const QRegularExpression form(R"(\A\d{4}-\d\d-\d\dT([01]\d|2[0-3]):\d\d:\d\d\.\d{3}Z\z)");
    const QDateTime date =
        form.match(ISOString).hasMatch() ? QDateTime::fromString(ISOString, Qt::ISODateWithMs) : QDateTime();
    // The pattern lets through days that don't exist, such as 2023-02-30; isValid catches those.
    return date.isValid() ? date.toLocalTime() : EarliestDate();
}

QString AbbrevationUtility::AbbreviateNumber(double number) {
    // Must stay in descending order, as the first threshold reached wins.
    static constexpr std::pair<double, char> abbrevations[] = {{1e9, 'B'}, {1e6, 'M'}, {1e3, 'K'}};
    constexpr int digits = 12;
    for (const auto& [threshold, suffix] : abbrevations) {
        if (std::abs(number) < threshold) continue;
        // Rounds to two decimals: 1234567 / 10000 is 123.46, rounded to 123, which gives "1,23M".
        // Negative amounts work too, as only the threshold test drops the sign.
        const double hundredths = std::round(number / (threshold / 100));
        return QString::number(hundredths / 100, 'g', digits).replace('.', ',') + suffix;
    }
    return QString::number(number);
}

int ArrayUtil::RandomIndex(qsizetype count) {
    // An empty list also gives 0, so callers must check for emptiness before indexing.
    return count > 0 ? QRandomGenerator::global()->bounded(static_cast<int>(count)) : 0;
}

}  // namespace Jubolark::Utility
