#pragma once

#include "platform/loop/Event.h"
#include "platform/physics/Collider.h"

/// A ball that the simulation moves. Moving its object by hand puts it there; switched off, it stays put.
class RigidBody : public Collider {
    Q_OBJECT

public:
    struct Settings {
        float radius, mass;
        /// The share of its speed, and of its spin, that it loses in a second.
        float drag, angularDrag;
        Surface surface;
    };

    RigidBody(PhysicsWorld& world, WorldObject* object, const Settings& settings);

    QVector3D Velocity() const;
    void SetVelocity(QVector3D velocity);
    /// In radians a second around each axis.
    void SetAngularVelocity(QVector3D velocity);
    /// In newtons, for the length of the next step.
    void AddForce(QVector3D force) { pendingForce += force; }

    bool useGravity = false, freezeRotation = false;
    /// Gives the trigger's object, each time the body comes into it.
    Event<WorldObject*> OnTriggerEnter;

private:
    friend class PhysicsWorld;
    struct Pose {
        QVector3D position;
        QQuaternion rotation;
        bool operator==(const Pose&) const = default;
    };

    void Synchronise() override;
    void BeginStep();
    /// Places the object that share of the way through the last step.
    void Show(float share);
    Pose Simulated() const;
    Pose OfObject() const { return {Object()->Position(), Object()->Rotation()}; }

    const float radius;
    QVector3D pendingForce;
    Pose beforeStep, shown;
    QList<QPointer<Collider>> triggersInside;
};
