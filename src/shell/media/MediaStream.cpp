/*
 * Requests one file over the socket, gathers its chunks and takes the reply as the sign that the
 * file is whole. Once started, a stream ends in `Finish` on success and failure alike, which
 * removes the handlers and calls `done`. The watchdog also covers the wait for a connection.
 */
#include "shell/media/MediaStream.h"

#include "shell/link/SocketManager.h"

void MediaStream::Fetch(const QString& mediaPath, std::function<void(MediaPtr)> done) {
    if (!SocketManager::IsInitialized()) return done(nullptr);
    auto* stream = new MediaStream(mediaPath, std::move(done));
    stream->RequestWhenConnected();
}

MediaStream::MediaStream(const QString& mediaPath, std::function<void(MediaPtr)> onDone)
    : QObject(&Socket()), path(mediaPath), done(std::move(onDone)) {}

void MediaStream::RequestWhenConnected() {
    // Started before the check, so a connection that never comes also ends the fetch, after 15
    // seconds.
    RestartWatchdog();
    // Never queued: a request that left after its fetch had given up would feed the next one.
    if (Socket().Link().IsConnected())
        Request();
    else
        Socket().Once("connect", this, [this](const Json&) { Request(); });
}

void MediaStream::Request() {
    ++attempts;
    received = 0;
    media = std::make_shared<ImageMedia>();
    Socket().OnGetRaw("api:stream-media", this, [this](const QByteArray& chunk) { OnChunk(chunk); });
    Socket().Once("api:get-media", this, [this](const Json& reply) { OnReply(reply); });
    Socket().Once("disconnect", this, [this](const Json&) { OnCut(); });
    Socket().Emit("api:get-media", {{"mediapath", path}}, SocketLink::WhenDown::Drop);
}

void MediaStream::OnChunk(const QByteArray& chunk) {
    received += chunk.size();
    // The limit is 256 << 20, or 268,435,456 bytes; a file of exactly that size still passes.
    if (received > MaxBytes) return Abandon("the file is too large");
    media->AddBytes(chunk);
    RestartWatchdog();
}

void MediaStream::OnCut() {
    // A cut during the first or second request leads to another; one during the third fails.
    if (attempts >= MaxAttempts) return Fail("the connection was lost");
    // The handlers go first, or the next request would register them twice. Clearing `media` tells
    // `Abandon` that no request is under way.
    Socket().Off(this);
    media.reset();
    RequestWhenConnected();
}

void MediaStream::OnReply(const Json& reply) {
    try {
        const auto result = RequestResult<None>::From(reply);
        if (!result.success) return Fail(result.message);
        received > 0 ? Finish(media) : Fail("the file is empty");  // Or it would stay in the cache for ever.
    } catch (const Failure& failure) {
        Fail(failure.what());
    }
}

void MediaStream::RestartWatchdog() {
    watchdog.Cancel();
    watchdog = Loop::Get().AfterRealTime(this, Silence, [this] { Abandon("the server went silent"); });
}

void MediaStream::Abandon(const QString& reason) {
    // Done before `Reconnect`, so that the disconnect it causes does not reach `OnCut` and start a
    // new request.
    Socket().Off(this);
    // The rest of this file could still come and pass for the next one; only a new connection rules it out.
    if (media) Socket().Link().Reconnect();
    Fail(reason);
}

void MediaStream::Fail(const QString& reason) {
    Log::Error("api:get-media is not successful : " + reason);
    Finish(nullptr);
}

void MediaStream::Finish(MediaPtr result) {
    watchdog.Cancel();
    Socket().Off(this);
    // Deferred because this can run inside the object's own handlers, and `done` is still to be
    // called.
    deleteLater();
    done(std::move(result));
}
