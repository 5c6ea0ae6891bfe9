#include "decoder/ClipDecoder.h"

#include <unistd.h>

#include <QBuffer>
#include <QCoreApplication>
#include <QDataStream>
#include <QImage>
#include <algorithm>
#include <cerrno>

using DecoderLink::Told;

namespace {

ClipDecoder* logging = nullptr;

}  // namespace

ClipDecoder::ClipDecoder(const QUrl& source, double start, int output)
    : start(start), output(output), orders(STDIN_FILENO, QSocketNotifier::Read) {
    logging = this;
    qInstallMessageHandler(Log);
    player.setAudioOutput(&sound);
    player.setVideoSink(&sink);
    // The sink speaks from the decoder's threads.
    connect(&sink, &QVideoSink::videoFrameChanged, this, &ClipDecoder::Take, Qt::QueuedConnection);
    connect(&player, &QMediaPlayer::durationChanged, this, [this](qint64 milliseconds) {
        duration = milliseconds / 1000.0;
        Place();
    });
    connect(&player, &QMediaPlayer::seekableChanged, this, &ClipDecoder::Place);
    connect(&player, &QMediaPlayer::mediaStatusChanged, this, [this](QMediaPlayer::MediaStatus status) {
        if (status == QMediaPlayer::EndOfMedia) Tell(Told::Ended);
    });
    connect(&player, &QMediaPlayer::errorOccurred, this,
            [this](QMediaPlayer::Error, const QString& message) { Tell(Told::Failed, message); });
    connect(&orders, &QSocketNotifier::activated, this, &ClipDecoder::Hear);
    player.setSource(source);
}

ClipDecoder::~ClipDecoder() {
    qInstallMessageHandler(nullptr);
    logging = nullptr;
    // Qt 6.4 reads freed memory when a player is destroyed with its clip still open.
    player.setSource({});
}

void ClipDecoder::Hear() {
    char bytes[4096];
    const ssize_t read = ::read(STDIN_FILENO, bytes, sizeof bytes);
    if (read < 0 && errno == EINTR) return;
    if (read <= 0) {
        // The player has gone.
        orders.setEnabled(false);
        QCoreApplication::quit();
        return;
    }
    heard.append(bytes, read);
    for (qsizetype end; (end = heard.indexOf('\n')) >= 0; heard.remove(0, end + 1)) Obey(heard.left(end));
}

void ClipDecoder::Obey(const QByteArray& order) {
    const QList<QByteArray> words = order.split(' ');
    const QByteArray& word = words.first();
    if (word == DecoderLink::Play || word == DecoderLink::Pause) {
        playing = word == DecoderLink::Play;
        Run();
    } else if (word == DecoderLink::Volume && words.size() == 2) {
        sound.setVolume(std::clamp(words[1].toFloat(), 0.0f, 1.0f));
    } else if (word == DecoderLink::Room && words.size() == 3) {
        room = QSize(words[1].toInt(), words[2].toInt())
                   .boundedTo({int(DecoderLink::LargestSide), int(DecoderLink::LargestSide)});
    } else if (word == DecoderLink::Shown) {
        sending = false;
        if (waiting.isValid()) Send(std::exchange(waiting, {}));
    } else {
        qWarning("The clip decoder was given an order that it does not know: %s", order.constData());
    }
}

void ClipDecoder::Place() {
    if (placed || duration <= 0) return;
    if (start > 0) {
        // A clip read over the network can be moved only some time after it is open.
        if (!player.isSeekable()) return;
        player.setPosition(qint64(start * 1000));
        // Shows the picture at that place, as a clip paused there does.
        if (!playing) player.pause();
    }
    placed = true;
    Tell(Told::Prepared, duration);
    Run();
}

void ClipDecoder::Run() {
    const bool now = playing && placed;
    if (std::exchange(running, now) == now) return;
    now ? player.play() : player.pause();
}

void ClipDecoder::Take(const QVideoFrame& frame) {
    if (!frame.isValid()) return;
    // A frame's time may count from before the clip's beginning, as when its pictures wait for those that
    // they are made from. The first comes as the clip stands still, where its place is the player's.
    if (!offset) offset = frame.startTime() - player.position() * 1000;
    if (sending) {
        waiting = frame;
        return;
    }
    Send(frame);
}

void ClipDecoder::Send(const QVideoFrame& frame) {
    QImage picture = frame.toImage();
    if (picture.isNull()) return;
    // No larger than it is drawn: the rest would be carried for nothing.
    if (room.isValid() && !room.isEmpty() &&
        (picture.width() > room.width() || picture.height() > room.height()))
        picture = picture.scaled(room, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    picture.convertTo(QImage::Format_RGB32);
    sending = true;
    const qint64 clock = player.position() * 1000;
    Tell(Told::Picture, qint32(picture.width()), qint32(picture.height()), frame.startTime() - *offset, clock,
         QByteArrayView(picture.constBits(), picture.sizeInBytes()));
}

void ClipDecoder::Tell(Told told, auto... figures) {
    QByteArray message;
    QDataStream stream(&message, QIODevice::WriteOnly);
    stream << quint8(told);
    const auto add = [&stream](const auto& figure) {
        using Figure = std::decay_t<decltype(figure)>;
        if constexpr (std::is_same_v<Figure, QByteArrayView>)
            stream.writeRawData(figure.data(), int(figure.size()));
        else if constexpr (std::is_same_v<Figure, QString>)
            // The player would believe no more.
            stream << figure.left(DecoderLink::LongestText / sizeof(QChar));
        else
            stream << figure;
    };
    (add(figures), ...);
    const std::lock_guard lock(writing);
    for (qsizetype written = 0; written < message.size();) {
        const ssize_t now = ::write(output, message.constData() + written, size_t(message.size() - written));
        if (now < 0 && errno == EINTR) continue;
        // The player has gone; its standard input tells the loop.
        if (now <= 0) return;
        written += now;
    }
}

void ClipDecoder::Log(QtMsgType type, const QMessageLogContext&, const QString& message) {
    // This process has no screen, so its pictures are converted by the processor, as it is meant to be.
    if (type == QtDebugMsg || message.contains("No RHI backend")) return;
    if (type == QtFatalMsg) std::fputs(qPrintable(message + '\n'), stderr);
    if (logging) logging->Tell(Told::Logged, qint32(type), message);
}
