#pragma once

#include "platform/loop/Event.h"
#include "platform/scene/SceneObject.h"

class VideoStream;

/// Plays a clip, with picture and sound. It holds a decoder only from `Prepare` or `Play` until it stops,
/// which it does by itself at the end, on an error and when it is hidden. Its look is `VideoView.qml`.
class VideoPlayer : public SceneObject {
    Q_OBJECT
    QML_ELEMENT
    /// An http address, the absolute path of a file, or a path in the assets: "video/tutorial.mp4".
    Q_PROPERTY(QString url READ Url WRITE SetUrl)
    /// Asked to play, even if the clip is still being prepared.
    Q_PROPERTY(bool playing READ IsPlaying NOTIFY statusChanged)
    Q_PROPERTY(bool prepared READ IsPrepared NOTIFY statusChanged)
    /// The share of the clip already played.
    Q_PROPERTY(double progress MEMBER progress NOTIFY progressChanged)

public:
    ~VideoPlayer() override;

    QString Url() const { return url; }
    /// Stops what was playing.
    void SetUrl(const QString& value);
    void SetVolume(double value);

    /// Opens the clip; `OnPrepared` or `OnError` follows, never before this returns.
    void Prepare();
    /// From then on, the clip is opened at `place` when it holds one, and `place` holds how far it has been
    /// played, from its opening to its end or its failure. So a player built again, for a row of a list that
    /// was given back, goes on where the one before was.
    void KeepPlaceIn(std::shared_ptr<std::optional<Seconds>> place);
    bool KeepsPlace() const { return place != nullptr; }
    /// Prepares first if need be.
    Q_INVOKABLE void Play();
    Q_INVOKABLE void Pause();
    Q_INVOKABLE void TogglePlay() { IsPlaying() ? Pause() : Play(); }
    /// No event of the clip is raised afterwards. The next `Play` starts from the beginning, or from its kept
    /// place.
    Q_INVOKABLE void Stop();

    bool IsPlaying() const;
    bool IsPrepared() const { return length.has_value(); }
    /// Zero until the clip is prepared.
    Seconds Length() const { return length.value_or(0s); }

    Event<> OnPrepared, OnEndReached;
    Event<const QString&> OnError;

signals:
    void statusChanged();
    void progressChanged();

protected:
    void itemChange(ItemChange change, const ItemChangeData& value) override;
    void geometryChange(const QRectF& now, const QRectF& before) override;

private:
    void Listen();
    /// Once its screen is left, or it is destroyed.
    void ReturnPagesIfDecoded();
    void ForgetPlace();
    void SetPlaying(bool value);
    void SetProgress(double share);

    QString url;
    double volume = 1, progress = 0;
    std::optional<Seconds> length;
    VideoStream* stream = nullptr;
    std::shared_ptr<std::optional<Seconds>> place;
    /// A decoder has been opened since the player was last left.
    bool decoded = false;
};
