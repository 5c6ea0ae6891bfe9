#pragma once

#include "platform/physics/World.h"

/// Something that goes to and fro across the goal's mouth.
class Patrol : public WorldObject {
public:
    using WorldObject::WorldObject;

    void Update(Seconds elapsed);

    /// In the mouth's units a second.
    float speed = 2;

private:
    /// Heading for the right of the screen, which is negative z.
    bool droite = true;
};

/// The keeper, whose box sends a ball back.
class Gardien : public Patrol {
public:
    Gardien(World& world, WorldObject* mouth);
};

/// A target.
class MovementCible : public Patrol {
public:
    static constexpr auto Tag = "Cible";
    static constexpr float Radius = 0.6f;

    MovementCible(World& world, WorldObject* mouth, float y, float z);
};
