#pragma once

#include <QCoreApplication>
#include <QPointer>

#include "platform/loop/Failure.h"
#include "platform/loop/Loop.h"
#include "platform/video/VideoStream.h"

/// Decodes nothing: the test speaks for the clip that was opened last.
class FakeVideo : public VideoDecoder {
public:
    VideoStream* CreateStream(QQuickItem*) override { return streams.emplace_back(new VideoStream); }

    /// Its `source`, `volume` and `playing` say what the player asked for. Throws once it is released.
    VideoStream& Last() const {
        if (streams.empty() || !streams.back()) throw Failure("No clip is open");
        return *streams.back();
    }
    bool IsPlaying() const {
        return std::ranges::any_of(streams, [](const auto& stream) { return stream && stream->playing; });
    }

    void FinishPreparing(Seconds length = 10s) const { Deliver(&VideoStream::prepared, length.count()); }
    void ReachEnd() const { Deliver(&VideoStream::ended); }
    void Fail(const QString& message = "Unreadable") const { Deliver(&VideoStream::failed, message); }

    /// Every clip opened so far; those released are null.
    std::vector<QPointer<VideoStream>> streams;

private:
    void Deliver(auto signal, const auto&... args) const {
        (Last().*signal)(args...);
        QCoreApplication::sendPostedEvents();
    }
};
