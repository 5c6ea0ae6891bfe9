#pragma once

#include "platform/json/Json.h"
#include "platform/loop/Loop.h"
#include "shell/media/Media.h"

/// One file on its way over the socket. It lives on the main loop and deletes itself when it is done.
class MediaStream : public QObject {
public:
    static constexpr Seconds Silence = 15s;
    static constexpr qsizetype MaxBytes = 256 << 20;
    /// A file that is cut off with the connection is asked for anew, from its start.
    static constexpr int MaxAttempts = 3;

    /// `done` gets the whole file, or none.
    static void Fetch(const QString& mediaPath, std::function<void(MediaPtr)> done);

private:
    MediaStream(const QString& mediaPath, std::function<void(MediaPtr)> onDone);
    void RequestWhenConnected();
    void Request();
    void OnCut();
    void OnChunk(const QByteArray& chunk);
    void OnReply(const Json& reply);
    void RestartWatchdog();
    void Abandon(const QString& reason);
    void Fail(const QString& reason);
    void Finish(MediaPtr result);

    QString path;
    std::function<void(MediaPtr)> done;
    MediaPtr media;
    qsizetype received = 0;
    int attempts = 0;
    Timer watchdog;
};
