#pragma once

#include "platform/physics/World.h"

/// The football: its aim swings and its gauge runs; a press holds the aim and the release kicks.
class Balle : public WorldObject {
public:
    explicit Balle(World& world);

    void Update(Seconds elapsed);
    bool IsUnder(const Ray& pointer) const { return touchArea->Raycast(pointer).has_value(); }
    void Press();
    /// Kicks along the ball's own x, with `force`. `axes` are the horizontal and vertical keys, which bend
    /// the shot.
    void Kick(QVector2D axes = {});
    /// Back on the spot, with an empty gauge and a new swing.
    void GobackToDefaultPosition();

    bool IsKicked() const { return ballonlancer; }

    /// The gauge's value.
    float force = 0;
    /// The target that the ball has come into.
    Event<WorldObject*> OnTarget;

private:
    const QVector3D initialPosition;
    RigidBody* const rigidBall;
    Collider* const touchArea;
    Seconds age{};
    bool swingDirection = false, ballonlancer = false, ballonClick = false;
};
