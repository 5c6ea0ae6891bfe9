#pragma once

#include <QImage>
#include <QProcess>
#include <QTemporaryFile>

#include "platform/video/DecoderReader.h"
#include "platform/video/ShownPictures.h"
#include "platform/video/VideoStream.h"

/// A clip decoded by a process of its own, started with the stream's source and ended with the stream,
/// whose pictures this item draws, fitted into itself.
class DecoderStream : public VideoStream {
    Q_OBJECT

public:
    explicit DecoderStream(const QString& program);
    ~DecoderStream() override;

    /// The decoder's process, while it runs.
    qint64 DecoderId() const { return decoder.processId(); }
    /// How many times a picture's pixels have been copied out of what the decoder sent.
    int PicturesRead() const { return reader.PicturesRead(); }
    const ShownPictures& Shown() const { return *shown; }

protected:
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override;
    void geometryChange(const QRectF& now, const QRectF& before) override;
    void itemChange(ItemChange change, const ItemChangeData& value) override;

private:
    void Open();
    void Order(const QByteArray& order);
    void TellRoom();
    void Hear();
    /// Ends the decoder at once; nothing of it is heard afterwards.
    void Close();

    const QString program;
    QProcess decoder;
    /// A clip among the app's own files, copied where the decoder can read it.
    std::unique_ptr<QTemporaryFile> copy;
    QImage picture;
    bool pictureChanged = false, finished = false;
    DecoderReader reader;
    const std::shared_ptr<ShownPictures> shown = std::make_shared<ShownPictures>();
};

/// Decodes each clip in a process of its own, `program`.
class ProcessDecoder : public VideoDecoder {
public:
    /// The decoder installed beside the app.
    ProcessDecoder();
    explicit ProcessDecoder(QString program) : program(std::move(program)) {}
    VideoStream* CreateStream(QQuickItem* player) override;

private:
    const QString program;
};
