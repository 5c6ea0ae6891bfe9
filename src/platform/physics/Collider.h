#pragma once

#include <memory>
#include <variant>

#include "platform/physics/Ray.h"
#include "platform/physics/WorldObject.h"

class PhysicsWorld;
class btCollisionShape;
class btRigidBody;
class btTriangleMesh;

/// The solid of a world object, which it follows and dies with.
class Collider : public QObject {
    Q_OBJECT

public:
    struct Sphere {
        float radius;
    };
    struct Box {
        QVector3D size;
    };
    /// Stands upright.
    struct Cylinder {
        float radius, height;
    };
    /// The triangles of the object's own mesh.
    struct OwnMesh {};
    using Shape = std::variant<Sphere, Box, Cylinder, OwnMesh>;

    struct Surface {
        /// At a contact, the values of the two surfaces are multiplied.
        float bounce = 0, friction = 0;
        /// As a slack net does, it takes most of the level speed of whatever presses on it.
        bool catches = false;
    };
    /// No surface: bodies pass through, and are told.
    static constexpr std::nullopt_t Trigger = std::nullopt;

    Collider(PhysicsWorld& world, WorldObject* object, Shape shape, std::optional<Surface> surface);
    ~Collider() override;

    WorldObject* Object() const { return static_cast<WorldObject*>(parent()); }
    bool IsOn() const { return enabled && Object()->IsActiveInHierarchy(); }
    /// How far along the ray the collider is met; none when it is off or out of reach.
    std::optional<float> Raycast(const Ray& ray, float reach = 100) const;

    const Shape shape;
    const bool isTrigger, catches;
    bool enabled = true;

protected:
    friend class PhysicsWorld;
    /// Tells the solver what the game has changed since the last steps.
    virtual void Synchronise();
    void MoveToObject();

    PhysicsWorld& world;
    std::unique_ptr<btTriangleMesh> triangles;
    std::unique_ptr<btCollisionShape> solid;
    std::unique_ptr<btRigidBody> body;
};
