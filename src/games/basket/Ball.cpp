/*
 * Moves the ball by routines while it waits and by its rigid body once it is launched. The motion
 * handle holds the routine in charge, and isThrow stops it before the hand, the glide home or the
 * simulation takes over.
 */
#include "games/basket/Ball.h"

#include "games/basket/Court.h"

namespace Jubolark::AR {

namespace {

constexpr Seconds MoveTime = 300ms, PauseBetweenJumps = 400ms;
constexpr QVector3D Jump(0, 0.05f, 0), Backspin(-7, 0, 0);

}  // namespace

Ball::Ball(World& world)
    : WorldObject("Ball", &world.root, Court::BallStart),
      initialPosition(Position()),
      body(new RigidBody(world.physics, this, Court::BallBody)) {
    body->enabled = false;
    body->OnTriggerEnter.Subscribe(this, [this](WorldObject* trigger) {
        // A ball that bounces back through the trigger does not raise the event again.
        if (trigger->objectName() == Court::Basket && !std::exchange(hasScored, true)) OnBasket.Raise();
    });
    motion = StartRoutine(this, JumpAround(MoveTime));
}

void Ball::isThrow(bool flag) {
    // JumpAround reads the flag only between rounds; this stop ends it in the middle of a leg.
    motion.Stop();
    ballThrowed = flag;
}

void Ball::ResetBall() {
    isThrow(false);
    motion = StartRoutine(this, GobackToDefaultPosition(MoveTime));
}

void Ball::Launch(QVector3D force) {
    isThrow(true);
    body->enabled = body->useGravity = true;
    body->AddForce(force);
    body->SetAngularVelocity(Backspin);
}

float Ball::Move(QVector3D from, QVector3D to, float share) {
    // The place is capped but the share is not: 1.07 lands exactly on the target, and ends the
    // caller's loop.
    SetPosition(from + (to - from) * std::min(share, 1.f));
    return share;
}

Routine Ball::JumpAround(Seconds tm) {
    // With 300 ms the legs take 300, about 429 and about 273 ms: up, down past the start, and back
    // to it.
    const std::array<std::pair<QVector3D, Seconds>, 3> legs{
        {{initialPosition + Jump, tm}, {initialPosition - Jump, tm / 0.7}, {initialPosition, tm / 1.1}}};
    while (!ballThrowed) {
        co_await Wait(PauseBetweenJumps);
        for (const auto& leg : legs) {
            const QVector3D from = Position();
            for (float share = 0; Move(from, leg.first, share) < 1;)
                share += co_await NextFrame() / leg.second;
        }
    }
}

Routine Ball::GobackToDefaultPosition(Seconds tm) {
    const QVector3D from = Position();
    for (float share = 0; Move(from, initialPosition, share) < 1;) share += co_await NextFrame() / tm;
    SetRotation({});
    motion = StartRoutine(this, JumpAround(MoveTime));
}

}  // namespace Jubolark::AR
