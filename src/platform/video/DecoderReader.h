#pragma once

#include <QIODevice>
#include <QImage>
#include <optional>

#include "platform/video/DecoderLink.h"

/// Reads what the clip decoder tells, each message once all of it has come, and believes no length beyond
/// the link's bounds.
class DecoderReader {
public:
    struct Message {
        DecoderLink::Told told{};
        double seconds = 0;
        qint32 type = 0;
        QString text;
        QImage picture;
        /// The picture's place in the clip, and the decoder's clock as it sent it, in microseconds.
        qint64 time = 0, clock = 0;
    };

    /// The next message, or none while it has not all come. Throws `Failure` on one that no decoder can mean.
    std::optional<Message> Next(QIODevice& from);

    /// How many times a picture's pixels have been copied out of `from`.
    int PicturesRead() const { return picturesRead; }

private:
    int picturesRead = 0;
};
