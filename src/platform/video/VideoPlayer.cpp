#include "platform/video/VideoPlayer.h"

#include <QDir>

#include "platform/services/Heap.h"
#include "platform/services/Services.h"
#include "platform/video/VideoStream.h"

namespace {

/// The decoder's process takes its memory with it, but its pictures pass through this one's heap, a megabyte
/// or so each, and the heap would otherwise keep what they leave for the next clip.
constexpr Seconds RestBeforeReturning = 1s;

/// Owned by the loop, not by a player: a clip stopped because its screen is left is destroyed with it
/// before the rest is over. One wait for all players, so that a screen of clips returns the pages once.
void ReturnPagesAfterRest() {
    static Timer pending;
    pending.Cancel();
    pending = Loop::Get().AfterRealTime(&Loop::Get(), RestBeforeReturning, Heap::ReturnFreePages);
}

QUrl Locate(const QString& url) {
    if (url.contains("://")) return QUrl(url);
    return QDir::isAbsolutePath(url) ? QUrl::fromLocalFile(url) : QUrl("qrc:/assets/" + url);
}

}  // namespace

VideoPlayer::~VideoPlayer() {
    ReturnPagesIfDecoded();
}

void VideoPlayer::ReturnPagesIfDecoded() {
    // A clip's pictures leave the heap stretched and full of holes, which glibc does not trim by itself: what
    // the next screen builds in them would stay. So the pages go back once more after it is built.
    if (std::exchange(decoded, false)) ReturnPagesAfterRest();
}

void VideoPlayer::SetUrl(const QString& value) {
    Stop();
    url = value;
}

void VideoPlayer::SetVolume(double value) {
    volume = value;
    if (stream) stream->setProperty("volume", volume);
}

void VideoPlayer::Prepare() {
    if (stream) return;
    const bool hasDecoder = Guard([this] { stream = Services::Get<VideoDecoder>().CreateStream(this); });
    if (!hasDecoder) stream = new VideoStream;
    decoded = decoded || hasDecoder;
    stream->setParent(this);
    stream->setParentItem(this);
    stream->setZ(-1);  // Under the layout's controls.
    stream->setSize(size());
    Listen();
    stream->setProperty("volume", volume);
    if (place) {
        if (!*place) *place = 0s;
        stream->setProperty("start", (*place)->count());
    }
    stream->setProperty("source", Locate(url));
    if (!hasDecoder) emit stream->failed("This device cannot play videos");
}

void VideoPlayer::Listen() {
    // Queued, so that no handler runs inside the decoder.
    const auto on = [this]<class... Args>(void (VideoStream::*signal)(Args...), auto handler) {
        const auto ifCurrent = [this, sender = stream, handler](Args... args) {
            if (sender == stream) handler(args...);
        };
        connect(stream, signal, stream, ifCurrent, Qt::QueuedConnection);
    };
    on(&VideoStream::prepared, [this](double seconds) {
        if (std::exchange(length, Seconds(seconds))) return;
        if (place && *place) SetProgress(**place / Length());
        emit statusChanged();
        OnPrepared.Raise();
    });
    on(&VideoStream::advanced, [this](double seconds) {
        if (place) *place = Seconds(seconds);
        if (Length() > 0s) SetProgress(Seconds(seconds) / Length());
    });
    on(&VideoStream::ended, [this] {
        ForgetPlace();
        Stop();
        OnEndReached.Raise();
    });
    on(&VideoStream::failed, [this](const QString& message) {
        ForgetPlace();
        Stop();
        OnError.Raise(message);
    });
}

void VideoPlayer::KeepPlaceIn(std::shared_ptr<std::optional<Seconds>> where) {
    place = std::move(where);
}

void VideoPlayer::ForgetPlace() {
    if (place) place->reset();
}

void VideoPlayer::Play() {
    Prepare();
    SetPlaying(true);
}

void VideoPlayer::Pause() {
    SetPlaying(false);
}

void VideoPlayer::Stop() {
    if (!stream) return;
    VideoStream* const finished = std::exchange(stream, nullptr);
    finished->setProperty("playing", false);
    finished->setVisible(false);
    finished->deleteLater();
    ReturnPagesAfterRest();
    length.reset();
    SetProgress(0);
    emit statusChanged();
}

bool VideoPlayer::IsPlaying() const {
    return stream && stream->playing;
}

void VideoPlayer::SetPlaying(bool value) {
    if (!stream) return;
    stream->setProperty("playing", value);
    emit statusChanged();
}

void VideoPlayer::SetProgress(double share) {
    progress = share;
    emit progressChanged();
}

void VideoPlayer::itemChange(ItemChange change, const ItemChangeData& value) {
    SceneObject::itemChange(change, value);
    if (change != ItemVisibleHasChanged || value.boolValue) return;
    Stop();
    ReturnPagesIfDecoded();
}

void VideoPlayer::geometryChange(const QRectF& now, const QRectF& before) {
    SceneObject::geometryChange(now, before);
    if (stream) stream->setSize(size());
}
