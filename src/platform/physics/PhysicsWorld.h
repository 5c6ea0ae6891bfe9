#pragma once

#include "platform/loop/Loop.h"
#include "platform/physics/RigidBody.h"

/// Moves rigid bodies in fixed steps, so that a flight is the same at any frame rate. A step is cut into as
/// many slices as the fastest body needs to meet everything on its way. It must outlive its colliders.
class PhysicsWorld {
public:
    static constexpr Seconds Step{0.02};
    static constexpr float Gravity = 9.81f;

    PhysicsWorld();
    ~PhysicsWorld();

    /// Runs the steps that fall due, and places the bodies' objects between the last two.
    void Advance(Seconds elapsed);
    const std::vector<Collider*>& Colliders() const { return colliders; }

private:
    friend class Collider;
    friend class RigidBody;
    struct Solver;
    struct Entry {
        QPointer<RigidBody> body;
        QPointer<Collider> trigger;
    };

    void Add(Collider* collider) { colliders.push_back(collider); }
    void Remove(Collider* collider);
    void SetSimulated(Collider* collider, bool simulated);
    /// Brings the solver up to date, and gives the bodies that are on.
    std::vector<RigidBody*> Synchronise();
    void RunStep();
    void SlowCaughtBodies();
    void FindEntries(RigidBody* body, std::vector<Entry>& entries);

    std::unique_ptr<Solver> solver;
    std::vector<Collider*> colliders;
    Seconds backlog{};
};
