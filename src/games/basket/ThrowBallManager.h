#pragma once

#include "games/basket/Swipe.h"
#include "platform/physics/Collider.h"
#include "shell/util/Singleton.h"

namespace Jubolark::AR {

class ARGameManager;
class Ball;

/// The life of each basketball: its arrival, the swipe that throws it and its report to the server.
class ThrowBallManager : public SceneObject, public SingletonDestroyable<ThrowBallManager> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(WorldObject* currentBall READ CurrentBall NOTIFY ballChanged)
    /// Whether a ball is waiting to be thrown.
    Q_PROPERTY(bool ready READ IsReady NOTIFY ballChanged)

public:
    WorldObject* CurrentBall() const;
    bool IsReady() const { return swipeArea && swipeArea->enabled; }

    void FirstSpawnNewBall();
    void SpawnNewBall();

signals:
    void ballChanged();

protected:
    void Awake() override { Register(); }
    void Start() override;

private:
    void OnPressed();
    void OnDragged();
    void OnReleased();
    std::optional<QVector3D> PointerOnPlane() const;

    void Shoot(QVector3D force);
    void OnBallSucceed();
    Routine GetBallNow(Seconds seconds, bool ballSuccess);

    ARGameManager* game = nullptr;
    Ball* currentBall = nullptr;
    /// Around the ball and larger than it: where a press takes hold.
    Collider* swipeArea = nullptr;
    std::optional<Swipe> swipe;
    Plane plane;
    QVector3D v3Offset;
    int ballsEntered = 0;
    RoutineHandle pendingBall;
};

}  // namespace Jubolark::AR
