#pragma once

#include <QAudioOutput>
#include <QMediaPlayer>
#include <QSocketNotifier>
#include <QVideoFrame>
#include <QVideoSink>
#include <mutex>

#include "platform/video/DecoderLink.h"

/// Plays one clip for the player that started this process, and tells it what happens.
class ClipDecoder : public QObject {
public:
    /// Answers on `output`, a file descriptor; reads its orders on the standard input, and ends with it.
    ClipDecoder(const QUrl& source, double start, int output);
    ~ClipDecoder() override;

private:
    void Hear();
    void Obey(const QByteArray& order);
    /// The clip stands at `start` once it is open.
    void Place();
    void Run();
    void Take(const QVideoFrame& frame);
    void Send(const QVideoFrame& frame);
    /// From any thread.
    void Tell(DecoderLink::Told told, auto... figures);
    static void Log(QtMsgType type, const QMessageLogContext& context, const QString& message);

    const double start;
    const int output;
    QMediaPlayer player;
    QAudioOutput sound;
    QVideoSink sink;
    QSocketNotifier orders;
    QByteArray heard;
    QSize room;
    double duration = 0;
    bool playing = false, placed = false, running = false;
    /// A picture is on its way, and the next waits here until it is taken.
    bool sending = false;
    QVideoFrame waiting;
    /// What the frames' times count more than the clip's places, in microseconds.
    std::optional<qint64> offset;
    std::mutex writing;
};
