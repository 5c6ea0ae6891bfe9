#pragma once

#include "games/ballgame/BallGame.h"
#include "platform/services/Audio.h"
#include "shell/util/Singleton.h"

namespace Jubolark::AR {

/// The basket game's scene, and the cheer and animation that greet a basket.
class ARGameManager : public BallGame, public SingletonDestroyable<ARGameManager> {
    Q_OBJECT
    QML_ELEMENT
    /// Active while it plays `gifFile`.
    Q_PROPERTY(SceneObject* gifImage MEMBER gifImage REQUIRED)
    Q_PROPERTY(QUrl gifFile MEMBER gifFile NOTIFY gifChanged)

public:
    ARGameManager();

    void OnBallSucceed();

signals:
    void gifChanged();

protected:
    void Awake() override { Register(); }
    void Start() override;

private:
    Routine FadeOut(Seconds delay, Seconds fadeTime);
    void PlayRandomGIF();
    Routine ReadGIF(QString path);

    SceneObject* gifImage = nullptr;
    QUrl gifFile;
    AudioSource audioSource;
    RoutineHandle fading, animation;
};

}  // namespace Jubolark::AR
