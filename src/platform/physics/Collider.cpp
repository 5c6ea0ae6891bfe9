/*
 * Gives a world object a Bullet body of the chosen shape, registered with the physics world until
 * the collider dies. The game's object leads: Synchronise copies its pose and on/off state into
 * the solver. Raycast works apart from the simulation, on this one body.
 */
#include "platform/physics/Collider.h"

#include "platform/physics/BulletMath.h"
#include "platform/physics/PhysicsWorld.h"

Collider::Collider(PhysicsWorld& physics, WorldObject* object, Shape form, std::optional<Surface> surface)
    : QObject(object),
      shape(form),
      isTrigger(!surface),
      catches(surface && surface->catches),
      world(physics) {
    if (const auto* sphere = std::get_if<Sphere>(&shape)) {
        solid = std::make_unique<btSphereShape>(sphere->radius);
    } else if (const auto* box = std::get_if<Box>(&shape)) {
        // Bullet takes half extents: a box 2 wide is given as 1.
        solid = std::make_unique<btBoxShape>(ToBullet(box->size / 2));
    } else if (const auto* cylinder = std::get_if<Cylinder>(&shape)) {
        solid = std::make_unique<btCylinderShape>(
            btVector3(cylinder->radius, cylinder->height / 2, cylinder->radius));
    } else {
        const Mesh& mesh = object->mesh;
        const auto corner = [&](size_t at) { return ToBullet(mesh.vertices[mesh.indices[at]].position); };
        // Bullet's mesh shape refers to these triangles without copying them, so they are a
        // member, declared before `solid` to be destroyed after it.
        triangles = std::make_unique<btTriangleMesh>();
        for (size_t at = 0; at < mesh.indices.size(); at += 3)
            triangles->addTriangle(corner(at), corner(at + 1), corner(at + 2));
        solid = std::make_unique<btBvhTriangleMeshShape>(triangles.get(), true);
    }

    body = std::make_unique<btRigidBody>(0, nullptr, solid.get());
    body->setUserPointer(this);
    body->setRestitution(surface.value_or(Surface{}).bounce);
    body->setFriction(surface.value_or(Surface{}).friction);
    MoveToObject();
    world.Add(this);
}

Collider::~Collider() {
    // The solver holds a plain pointer to the body, which must leave it before the members are
    // freed.
    world.Remove(this);
}

std::optional<float> Collider::Raycast(const Ray& ray, float reach) const {
    if (!IsOn()) return std::nullopt;
    const btTransform from(btQuaternion::getIdentity(), ToBullet(ray.origin)),
        to(btQuaternion::getIdentity(), ToBullet(ray.origin + ray.direction * reach));
    btCollisionWorld::ClosestRayResultCallback hit(from.getOrigin(), to.getOrigin());
    // Tests the body directly at the object's present pose, so triggers, which are not in the
    // solver, are met too.
    btCollisionWorld::rayTestSingle(from, to, body.get(), solid.get(), PoseOf(*Object()), hit);
    // The fraction runs from 0 to 1: 0.25 with a reach of 100 gives 25, counted in lengths of
    // `ray.direction`.
    return hit.hasHit() ? std::optional(hit.m_closestHitFraction * reach) : std::nullopt;
}

void Collider::Synchronise() {
    MoveToObject();
    // Triggers stay out of the solver, so nothing bounces off them; PhysicsWorld tests them by
    // itself.
    world.SetSimulated(this, IsOn() && !isTrigger);
}

void Collider::MoveToObject() {
    body->setCenterOfMassTransform(PoseOf(*Object()));
}
