#pragma once

#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/WorldCamera.h"

/// A game's objects, the simulation that moves them and the camera that looks at them.
class World {
public:
    /// Something to look at.
    WorldObject* Add(const QString& name, QVector3D position = {}, Mesh mesh = {}) {
        return new WorldObject(name, &root, position, std::move(mesh));
    }
    /// Something to run into: a surface, or `Collider::Trigger`.
    Collider* AddCollider(WorldObject* object, Collider::Shape shape,
                          std::optional<Collider::Surface> surface) {
        return new Collider(physics, object, shape, surface);
    }

    PhysicsWorld physics;
    WorldObject root{"World"};
    WorldCamera* const camera = new WorldCamera(&root);
};
