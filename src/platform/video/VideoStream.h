#pragma once

#include <QQuickItem>
#include <QUrl>

/// One opened clip and its picture: what a `VideoPlayer` asks of the decoder, and what it hears back.
class VideoStream : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QUrl source MEMBER source NOTIFY sourceChanged)
    Q_PROPERTY(double volume MEMBER volume NOTIFY volumeChanged)
    Q_PROPERTY(bool playing MEMBER playing NOTIFY playingChanged)
    /// The second of the clip that it opens at.
    Q_PROPERTY(double start MEMBER start NOTIFY startChanged)

public:
    QUrl source;
    double volume = 1;
    bool playing = false;
    double start = 0;

signals:
    void sourceChanged();
    void volumeChanged();
    void playingChanged();
    void startChanged();

    void prepared(double seconds);
    void advanced(double seconds);
    void ended();
    void failed(const QString& message);
};

/// The device's video decoder.
class VideoDecoder {
public:
    virtual ~VideoDecoder() = default;
    /// A new stream, with no source yet, for that player. Throws when the device cannot play videos.
    virtual VideoStream* CreateStream(QQuickItem* player) = 0;
};
