#pragma once

#include <QByteArray>
#include <memory>

#include "platform/loop/Event.h"

/// The bytes of a fetched picture or video.
class IMedia {
public:
    virtual ~IMedia() = default;
    virtual QByteArray GetAsByteArray() const = 0;
    virtual void AddBytes(const QByteArray& newBytes) = 0;
};
using MediaPtr = std::shared_ptr<IMedia>;

class ImageMedia : public IMedia {
public:
    explicit ImageMedia(const QByteArray& firstChunk = {}) : bytes(firstChunk) {}

    QByteArray GetAsByteArray() const override { return bytes; }
    void AddBytes(const QByteArray& newBytes) override;

    static QString GetB64EncodingCheck() { return QStringLiteral("B64"); }
    static QString GetBinaryEncodingCheck() { return QStringLiteral("Binary"); }

private:
    QByteArray bytes;
};

/// A job of the media loader.
class IMediaWorker {
public:
    virtual ~IMediaWorker() = default;
    /// Runs on the loader's thread, to the job's end.
    virtual void Execute() = 0;
    /// Makes the job, running or not, end at once with no media. Any thread.
    virtual void Abort() = 0;
    /// Waits for the job's end; none when it failed or built nothing.
    virtual MediaPtr GetResultingMediaBlocking() = 0;

    /// Raised on the main loop.
    Event<> WorkIsFinished;
};

struct MediaOptions {
    bool shouldBuildResult = true, writeInCache = true, checkInCache = true;
};
