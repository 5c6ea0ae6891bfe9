/*
 * Takes the ball through aiming, holding, flying and returning, driven by two flags. Press sets
 * `ballonClick`, which freezes the aim; Kick sets `ballonlancer`, which freezes the gauge, so the
 * power still runs between the two. Kick uses the rotation and the `force` that Update last wrote.
 * GobackToDefaultPosition clears both flags and starts the next cycle.
 */
#include "games/football/Balle.h"

#include <QRandomGenerator>

#include "games/football/Aim.h"
#include "games/football/Patrol.h"
#include "games/football/Pitch.h"

namespace {

constexpr float Radius = Pitch::BallBody.radius, TouchRadius = 1.8f * Radius;
/// Every kick, however soft, gets this push towards a point far behind the goal.
constexpr float Push = 500;
constexpr QVector3D PushTarget(100, 0, 0);
constexpr float PowerPerSpeed = 30, Lift = 0.5f;
constexpr QVector3D Topspin(0, 0, -12);

bool nextBoolean() {
    return QRandomGenerator::global()->bounded(2) == 1;
}

}  // namespace

Balle::Balle(World& world)
    : WorldObject("Balle", &world.root, Up * Radius, Mesh::Sphere(Radius)),
      initialPosition(Position()),
      rigidBall(new RigidBody(world.physics, this, Pitch::BallBody)),
      touchArea(world.AddCollider(this, Collider::Sphere{TouchRadius}, Collider::Trigger)) {
    rigidBall->OnTriggerEnter.Subscribe(this, [this](WorldObject* trigger) {
        if (trigger->tag == MovementCible::Tag) OnTarget.Raise(trigger);
    });
    GobackToDefaultPosition();
}

void Balle::Update(Seconds elapsed) {
    age += elapsed;
    if (!ballonlancer) force = Aim::puissanceBall(age);
    if (!ballonClick) SetRotation(QQuaternion::fromAxisAndAngle(Up, Aim::RotateToShoot(swingDirection, age)));
}

void Balle::Press() {
    rigidBall->useGravity = true;
    rigidBall->freezeRotation = false;
    rigidBall->SetVelocity({});
    ballonClick = true;
}

void Balle::Kick(QVector2D axes) {
    const float h = axes.x(), v = axes.y();
    rigidBall->AddForce((PushTarget - Position()).normalized() * Push);
    // The aim gives the direction and the gauge the speed: a `force` of 300 starts the ball at 10
    // units a second.
    rigidBall->SetVelocity(Rotation().rotatedVector(Right) * force / PowerPerSpeed);
    // The two vectors add up to (h + v, 1, v - h): without keys this lifts by half of `force`, and
    // h = 1 adds as much forward and towards negative z.
    rigidBall->AddForce((QVector3D(h, Lift, -h) + QVector3D(v, Lift, v)) * force / 2);
    rigidBall->SetAngularVelocity(Topspin);
    ballonlancer = true;
}

void Balle::GobackToDefaultPosition() {
    rigidBall->SetVelocity({});
    rigidBall->useGravity = false;
    rigidBall->freezeRotation = true;
    SetPosition(initialPosition);
    SetRotation({});
    force = 0;
    age = {};
    swingDirection = nextBoolean();
    ballonlancer = ballonClick = false;
}
