/*
 * Carries a ball's state both ways between Bullet and its world object. Synchronise takes moves
 * made by hand and the on switch into the solver, BeginStep keeps the pose and spends the gathered
 * force, and Show sets the object between that pose and the newest one.
 */
#include "platform/physics/RigidBody.h"

#include "platform/physics/BulletMath.h"
#include "platform/physics/PhysicsWorld.h"

RigidBody::RigidBody(PhysicsWorld& physics, WorldObject* object, const Settings& settings)
    : Collider(physics, object, Sphere{settings.radius}, settings.surface),
      radius(settings.radius),
      beforeStep(OfObject()),
      shown(beforeStep) {
    btVector3 inertia;
    solid->calculateLocalInertia(settings.mass, inertia);
    body->setMassProps(settings.mass, inertia);
    body->updateInertiaTensor();
    body->setDamping(settings.drag, settings.angularDrag);
    body->setActivationState(DISABLE_DEACTIVATION);
}

QVector3D RigidBody::Velocity() const {
    return FromBullet(body->getLinearVelocity());
}

void RigidBody::SetVelocity(QVector3D velocity) {
    body->setLinearVelocity(ToBullet(velocity));
}

void RigidBody::SetAngularVelocity(QVector3D velocity) {
    body->setAngularVelocity(ToBullet(velocity));
}

void RigidBody::Synchronise() {
    // `shown` is what Show left behind, so a difference means that something else moved the object
    // or a parent of it.
    if (OfObject() != shown) {
        MoveToObject();
        beforeStep = shown = OfObject();
    }
    world.SetSimulated(this, IsOn());
    body->setGravity({0, useGravity ? -PhysicsWorld::Gravity : 0, 0});
    body->setAngularFactor(freezeRotation ? 0 : 1);
    if (freezeRotation) SetAngularVelocity({});
}

void RigidBody::BeginStep() {
    beforeStep = Simulated();
    // Emptying the force makes it act for one step: 10 N over 0.02 s is an impulse of 0.2 N s.
    body->applyCentralImpulse(ToBullet(std::exchange(pendingForce, {}) * PhysicsWorld::Step.count()));
}

void RigidBody::Show(float share) {
    const Pose now = Simulated();
    Object()->SetPosition(beforeStep.position + (now.position - beforeStep.position) * share);
    Object()->SetRotation(QQuaternion::nlerp(beforeStep.rotation, now.rotation, share));
    // Read back through the parent's transform, since rounding there would otherwise look like a
    // move by hand in Synchronise.
    shown = OfObject();
}

RigidBody::Pose RigidBody::Simulated() const {
    return {FromBullet(body->getCenterOfMassPosition()), FromBullet(body->getOrientation())};
}
