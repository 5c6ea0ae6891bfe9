#pragma once

#include "partners/sponsors/Sponsor.h"
#include "platform/video/VideoPlayer.h"
#include "shell/media/Media.h"
#include "shell/navigation/Panel.h"

/// Downloads a sponsor's video, plays it and reports the views that earn bananas. It is opened with the
/// tokens of the three reports (80 %, end, banana) and the `Campaign`.
class VideoPanel : public Panel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Image* logoNamespace MEMBER logoNamespace REQUIRED)
    Q_PROPERTY(Label* videoRemain MEMBER videoRemain REQUIRED)
    Q_PROPERTY(SceneObject* loadingRotation MEMBER loadingRotation REQUIRED)
    Q_PROPERTY(QQmlComponent* bananaParticles MEMBER bananaParticles REQUIRED)
    Q_PROPERTY(Image* background MEMBER background REQUIRED)
    Q_PROPERTY(VideoPlayer* player MEMBER player REQUIRED)
    Q_PROPERTY(SceneObject* videoInteraction MEMBER videoInteraction REQUIRED)

public:
    void OnShow(const Datas& datas, Callback callback) override;
    void OnShown(const Datas& datas) override;
    void OnHide() override;
    QString GetName() const override { return "Video"; }

    Q_INVOKABLE void OnBack();
    Q_INVOKABLE void OnBananaCaught();

protected:
    void Awake() override;

private:
    Routine ShowTips();
    void StopTips();
    void GetVideoAsync(const QString& path);
    void Play(const IMedia& media);
    void SendViewWhenAccounted();
    void StartInteraction() { videoInteraction->SetActive(true); }
    void OnEndReached();
    void OnError(const QString& message);
    void SendView(const QString& display, const QString& token) const;
    void SendActivation(const QString& type) const;
    /// Silences the download, the player and every timed step.
    void StopEverything();

    Image *logoNamespace = nullptr, *background = nullptr;
    Label* videoRemain = nullptr;
    SceneObject *loadingRotation = nullptr, *videoInteraction = nullptr;
    QQmlComponent* bananaParticles = nullptr;
    VideoPlayer* player = nullptr;

    Campaign campaign;
    QString tokennormal, tokenfull, tokeninteractive;
    RoutineHandle _loadingTextesRoutine;
    /// Owns the download under way.
    std::unique_ptr<QObject> download;
};
