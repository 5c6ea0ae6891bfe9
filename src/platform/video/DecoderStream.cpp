/*
 * Runs the decoder as a child process and draws the pictures it sends. Property changes become
 * orders on its standard input; its output is read in `Hear`, which keeps the latest picture and
 * asks for a repaint, and `updatePaintNode` then turns that picture into a texture. `finished` is
 * the shared switch: once set, messages are no longer read and the process's exit is not reported
 * as a failure.
 */
#include "platform/video/DecoderStream.h"

#include <QCoreApplication>
#include <QDir>
#include <QQuickWindow>
#include <QSGImageNode>

#include "platform/loop/Failure.h"
#include "platform/video/DecoderLink.h"

using DecoderLink::Told;

namespace {

// In milliseconds; the calling thread is blocked meanwhile.
constexpr int DecoderEndsWithin = 1'000;

QString Installed() {
    const QDir here(QCoreApplication::applicationDirPath());
    for (const QString& path :
         {QStringLiteral("jubolark-decoder"), QStringLiteral("../libexec/jubolark-decoder")})
        if (QFileInfo(here.filePath(path)).isExecutable()) return here.filePath(path);
    // Nothing executable was found; starting this path then fails, which is reported through
    // `failed`.
    return here.filePath("jubolark-decoder");
}

void Relog(QtMsgType type, const QString& message) {
    const QMessageLogger logger;
    switch (type) {
        case QtCriticalMsg:
        // Logging a fatal message would abort this process too, so the decoder's is repeated as
        // critical.
        case QtFatalMsg: logger.critical().noquote() << message; break;
        case QtWarningMsg: logger.warning().noquote() << message; break;
        default: logger.info().noquote() << message;
    }
}

}  // namespace

ProcessDecoder::ProcessDecoder() : program(Installed()) {}

VideoStream* ProcessDecoder::CreateStream(QQuickItem*) {
    return new DecoderStream(program);
}

DecoderStream::DecoderStream(const QString& program) : program(program) {
    // Without this flag the scene graph does not call `updatePaintNode`.
    setFlag(ItemHasContents);
    // Standard output carries the messages, so the error channel is kept apart and goes to the
    // app's own.
    decoder.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    connect(this, &VideoStream::sourceChanged, this, &DecoderStream::Open);
    connect(this, &VideoStream::playingChanged, this,
            [this] { Order(playing ? DecoderLink::Play : DecoderLink::Pause); });
    connect(this, &VideoStream::volumeChanged, this,
            [this] { Order(DecoderLink::Volume + (' ' + QByteArray::number(volume))); });
    connect(&decoder, &QProcess::readyReadStandardOutput, this, &DecoderStream::Hear);
    connect(&decoder, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
        // A process that fails to start emits no `finished` signal, so it is reported here; a
        // crash is left to the handler below.
        if (error != QProcess::FailedToStart || std::exchange(finished, true)) return;
        emit failed("The clip decoder could not start: " + decoder.errorString());
    });
    connect(&decoder, &QProcess::finished, this, [this] {
        // Whatever it said last comes first.
        Hear();
        if (!finished) emit failed("The clip decoder stopped: " + decoder.errorString());
        finished = true;
    });
}

DecoderStream::~DecoderStream() {
    // Waiting for the process can emit its signals, which must not reach a stream being destroyed.
    decoder.disconnect(this);
    Close();
}

void DecoderStream::Close() {
    // Set before the kill, so that the exit it causes is not taken for a failure.
    finished = true;
    if (decoder.state() == QProcess::NotRunning) return;
    decoder.kill();
    decoder.waitForFinished(DecoderEndsWithin);
}

void DecoderStream::Open() {
    Close();
    // `Close` has just set this; cleared, it lets the new process be heard.
    finished = false;
    picture = {};
    pictureChanged = true;
    update();
    if (source.isEmpty()) return;
    QUrl address = source;
    if (source.scheme() == "qrc") {
        QFile file(":" + source.path());
        // A resource exists inside this process alone, so another one needs a real file. The old
        // process has ended by now, and replacing the previous copy deletes it.
        copy.reset(QTemporaryFile::createNativeFile(file));
        if (!copy) {
            emit failed("The clip " + source.toString() + " cannot be read");
            return;
        }
        address = QUrl::fromLocalFile(copy->fileName());
    }
    decoder.start(program, {address.toString(QUrl::FullyEncoded), QString::number(start)});
    // Orders given while no process ran were dropped, so the present state is sent again.
    // `QProcess` buffers what is written while it is starting.
    Order(playing ? DecoderLink::Play : DecoderLink::Pause);
    Order(DecoderLink::Volume + (' ' + QByteArray::number(volume)));
    TellRoom();
}

void DecoderStream::Order(const QByteArray& order) {
    if (decoder.state() != QProcess::NotRunning) decoder.write(order + '\n');
}

void DecoderStream::TellRoom() {
    const qreal ratio = window() ? window()->effectiveDevicePixelRatio() : 1;
    // In device pixels: an item of 640 by 360 at a ratio of 1.5 gives 960 by 540.
    const QSize room = (size() * ratio).toSize();
    Order(DecoderLink::Room +
          (' ' + QByteArray::number(room.width()) + ' ' + QByteArray::number(room.height())));
}

void DecoderStream::geometryChange(const QRectF& now, const QRectF& before) {
    VideoStream::geometryChange(now, before);
    // Moving the item without resizing it leaves the room as it was.
    if (now.size() != before.size()) TellRoom();
}

void DecoderStream::itemChange(ItemChange change, const ItemChangeData& value) {
    VideoStream::itemChange(change, value);
    if (change == ItemSceneChange || change == ItemDevicePixelRatioHasChanged) TellRoom();
    if (change == ItemSceneChange && value.window)
        // The render thread says so, perhaps as this item is being destroyed.
        connect(
            value.window, &QQuickWindow::frameSwapped, this, [shown = shown] { shown->Swapped(); },
            Qt::DirectConnection);
}

void DecoderStream::Hear() {
    // One signal may bring several messages, or part of one; the loop takes the complete ones and
    // leaves the rest for the next signal.
    while (!finished) {
        std::optional<DecoderReader::Message> message;
        try {
            message = reader.Next(decoder);
        } catch (const Failure& failure) {
            Close();
            emit failed(QString("The clip decoder said something that it cannot mean: ") + failure.what());
            return;
        }
        if (!message) return;
        switch (message->told) {
            case Told::Prepared: emit prepared(message->seconds); break;
            case Told::Ended:
                // Set before the signal, so that the process's exit after its last message is not
                // reported as a failure.
                finished = true;
                emit ended();
                break;
            case Told::Failed:
                finished = true;
                emit failed(message->text);
                break;
            case Told::Logged: Relog(QtMsgType(message->type), message->text); break;
            case Told::Picture:
                shown->Received(message->time, message->clock);
                picture = std::move(message->picture);
                pictureChanged = true;
                update();
                // Sent once the picture is taken, not once it is on screen, so a newer picture may
                // replace one that was not drawn.
                Order(DecoderLink::Shown);
                // With the picture, so that both are drawn in one frame.
                emit advanced(double(message->time) / 1e6);
                break;
        }
    }
}

// Runs on the render thread while the window's thread is blocked, so the picture can be read here
// without a lock.
QSGNode* DecoderStream::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
    auto* node = static_cast<QSGImageNode*>(old);
    if (picture.isNull()) {
        delete node;
        return nullptr;
    }
    if (!node) {
        node = window()->createImageNode();
        // The node deletes its old texture when it is given a new one.
        node->setOwnsTexture(true);
        node->setFiltering(QSGTexture::Linear);
    }
    // A texture is uploaded for a new picture alone; a resize just moves the rectangle.
    if (std::exchange(pictureChanged, false)) {
        node->setTexture(window()->createTextureFromImage(picture));
        shown->Drawn();
    }
    QSizeF drawn = picture.size();
    drawn.scale(size(), Qt::KeepAspectRatio);
    // Centred: a 1920 by 1080 picture in a 400 by 400 item is drawn 400 by 225, starting 87.5
    // down.
    node->setRect(QRectF(QPointF((width() - drawn.width()) / 2, (height() - drawn.height()) / 2), drawn));
    return node;
}
