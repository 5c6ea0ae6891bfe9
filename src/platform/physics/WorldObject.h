#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QQuaternion>

#include "platform/physics/Mesh.h"

/// A thing in a game's world, which is in metres with x right, y up and z forward. Its name is its
/// `objectName`. It needs no window; `WorldModel.qml` draws it from the properties below, which are the only
/// place where the view's opposite z is known.
class WorldObject : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Worlds are built in C++")
    Q_PROPERTY(QVector3D viewPosition READ ViewPosition NOTIFY changed)
    Q_PROPERTY(QQuaternion viewRotation READ ViewRotation NOTIFY changed)
    Q_PROPERTY(bool shown READ IsActiveInHierarchy NOTIFY changed)
    Q_PROPERTY(float opacity MEMBER opacity NOTIFY changed)
    Q_PROPERTY(QObject* geometry READ Geometry CONSTANT)

public:
    static constexpr QVector3D Right{1, 0, 0}, Up{0, 1, 0}, Forward{0, 0, 1};

    explicit WorldObject(const QString& name = {}, WorldObject* parent = nullptr,
                         QVector3D localPosition = {}, Mesh mesh = {});

    WorldObject* Parent() const { return qobject_cast<WorldObject*>(parent()); }
    QList<WorldObject*> Children() const { return findChildren<WorldObject*>(Qt::FindDirectChildrenOnly); }
    /// The first object of that name below this one, or none.
    Q_INVOKABLE WorldObject* find(const QString& name) const { return findChild<WorldObject*>(name); }

    QVector3D LocalPosition() const { return localPosition; }
    void SetLocalPosition(QVector3D value) { Change(localPosition, value); }
    void SetLocalRotation(const QQuaternion& value) { Change(localRotation, value); }
    /// Spreads the children's places; meshes and colliders keep their size in metres.
    void SetLocalScale(QVector3D value) { Change(localScale, value); }

    QVector3D Position() const { return LocalToWorld().map(QVector3D()); }
    void SetPosition(QVector3D value);
    QQuaternion Rotation() const { return Parent() ? Parent()->Rotation() * localRotation : localRotation; }
    void SetRotation(const QQuaternion& value);
    QMatrix4x4 LocalToWorld() const;

    /// An inactive object is neither drawn nor collided with, and nor is anything below it.
    void SetActive(bool value) { Change(active, value); }
    bool IsActiveInHierarchy() const { return active && (!Parent() || Parent()->IsActiveInHierarchy()); }
    void SetOpacity(float value) { Change(opacity, value); }
    /// Takes the object out of the world at once and frees it at the frame's end.
    void Destroy();

    /// Set before the object is first drawn.
    Mesh mesh;
    QString tag;
    /// From 0 to 31: a bit of the masks that rays are cast with.
    int layer = 0;

signals:
    void changed();

private:
    template <class T>
    void Change(T& field, const T& value) {
        if (std::exchange(field, value) != value) Announce();
    }
    void Announce();
    QVector3D ViewPosition() const;
    QQuaternion ViewRotation() const;
    QObject* Geometry();

    QVector3D localPosition, localScale{1, 1, 1};
    QQuaternion localRotation;
    bool active = true;
    float opacity = 1;
    QObject* geometry = nullptr;
};
