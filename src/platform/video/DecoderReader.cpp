/*
 * Cuts the decoder's byte stream into messages. `Length` works out a message's full size from its
 * first bytes without consuming them, and `Next` reads once that many are there. Until then the
 * device is left untouched, so the caller can simply try again when more arrives.
 */
#include "platform/video/DecoderReader.h"

#include <QDataStream>
#include <QtEndian>

#include "platform/loop/Failure.h"

using DecoderLink::Told;

namespace {

/// A `QString` in a `QDataStream` is its length in bytes, then its UTF-16 units; this one is null.
constexpr quint32 NullText = 0xFFFFFFFF;
// Sizes in bytes of the fields as they are sent.
constexpr qint64 Kind = 1, Figure = 4, Long = 8;

/// What the message's first bytes say of its length, or none while they have not come.
std::optional<qint64> Length(QIODevice& from) {
    // Nine bytes are enough to size the longest head: the kind and two figures.
    const QByteArray head = from.peek(Kind + 2 * Figure);
    if (head.isEmpty()) return std::nullopt;
    const auto told = quint8(head.at(0));
    const auto figure = [&](qint64 at) -> std::optional<quint32> {
        if (head.size() < at + Figure) return std::nullopt;
        return qFromBigEndian<quint32>(head.constData() + at);
    };
    const auto text = [](quint32 bytes) -> qint64 {
        // The null mark is not a size: no text bytes follow it.
        if (bytes == NullText) return 0;
        if (bytes > DecoderLink::LongestText) throw Failure("a text longer than any");
        if (bytes % 2) throw Failure("a text that ends within a character");
        return bytes;
    };
    switch (DecoderLink::Told(told)) {
        case Told::Prepared: return Kind + Long;
        case Told::Ended: return Kind;
        case Told::Failed:
            if (const auto bytes = figure(Kind)) return Kind + Figure + text(*bytes);
            return std::nullopt;
        case Told::Logged:
            // The text's size comes after the log type: a text of 5 characters is 10 bytes, so the
            // message is 1 + 8 + 10 = 19.
            if (const auto bytes = figure(Kind + Figure)) return Kind + 2 * Figure + text(*bytes);
            return std::nullopt;
        case Told::Picture: {
            const auto width = figure(Kind), height = figure(Kind + Figure);
            if (!width || !height) return std::nullopt;
            // Checked before the size is used, so that a corrupt figure cannot make the reader
            // wait for, or allocate, a huge picture.
            if (qint32(*width) <= 0 || qint32(*height) <= 0 || *width > DecoderLink::LargestSide ||
                *height > DecoderLink::LargestSide)
                throw Failure("a picture larger than any");
            // For 640 by 360: 1 + 8 + 16 + 921,600 = 921,625 bytes.
            return Kind + 2 * Figure + 2 * Long + qint64(*width) * *height * 4;
        }
    }
    // Reached by a byte that matches no enumerator.
    throw Failure("a message of no known kind");
}

}  // namespace

std::optional<DecoderReader::Message> DecoderReader::Next(QIODevice& from) {
    const std::optional<qint64> length = Length(from);
    if (!length || from.bytesAvailable() < *length) return std::nullopt;
    Message message;
    if (message.told = DecoderLink::Told(from.peek(1).at(0)); message.told == Told::Picture) {
        // Just the head goes through a buffer; the pixels are read straight into the image, which
        // spares a copy.
        QDataStream in(from.read(Kind + 2 * Figure + 2 * Long));
        quint8 told = 0;
        qint32 width = 0, height = 0;
        in >> told >> width >> height >> message.time >> message.clock;
        message.picture = QImage(width, height, QImage::Format_RGB32);
        if (message.picture.isNull()) throw Failure("a picture that cannot be held");
        // At four bytes a pixel the image's rows have no padding, so its size equals the pixel
        // bytes counted in `Length`.
        from.read(reinterpret_cast<char*>(message.picture.bits()), message.picture.sizeInBytes());
        ++picturesRead;
        return message;
    }
    QDataStream in(from.read(*length));
    quint8 told = 0;
    in >> told;
    switch (message.told) {
        case Told::Prepared: in >> message.seconds; break;
        case Told::Failed: in >> message.text; break;
        case Told::Logged: in >> message.type >> message.text; break;
        default: break;
    }
    return message;
}
