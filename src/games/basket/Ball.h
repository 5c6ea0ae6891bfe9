#pragma once

#include "platform/loop/Routine.h"
#include "platform/physics/World.h"

namespace Jubolark::AR {

/// A basketball: it bobs until it is taken, glides back when it is let go, and scores at most once.
class Ball : public WorldObject {
public:
    explicit Ball(World& world);

    /// A ball in the hand or in the air stops bobbing.
    void isThrow(bool flag);
    void ResetBall();
    /// Hands the ball over to the simulation.
    void Launch(QVector3D force);

    Event<> OnBasket;

private:
    Routine JumpAround(Seconds tm);
    Routine GobackToDefaultPosition(Seconds tm);
    /// One frame of a straight move; gives the share of it that is done.
    float Move(QVector3D from, QVector3D to, float share);

    const QVector3D initialPosition;
    RigidBody* const body;
    RoutineHandle motion;
    bool ballThrowed = false, hasScored = false;
};

}  // namespace Jubolark::AR
