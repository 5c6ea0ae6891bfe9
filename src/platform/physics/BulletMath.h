/*
 * Copies vectors, rotations and poses between Qt's types and Bullet's, component by component,
 * with no change of axes or scale.
 */
#pragma once

// Between Qt's vectors and Bullet's. For this folder's source files only.

#include <btBulletDynamicsCommon.h>

#include "platform/physics/WorldObject.h"

inline btVector3 ToBullet(QVector3D vector) {
    return {vector.x(), vector.y(), vector.z()};
}

inline btTransform PoseOf(const WorldObject& object) {
    const QQuaternion turn = object.Rotation();
    return btTransform({turn.x(), turn.y(), turn.z(), turn.scalar()}, ToBullet(object.Position()));
}

inline QVector3D FromBullet(const btVector3& vector) {
    return {vector.x(), vector.y(), vector.z()};
}

inline QQuaternion FromBullet(const btQuaternion& turn) {
    // Qt's quaternion takes its scalar first, Bullet's takes it last.
    return {turn.w(), turn.x(), turn.y(), turn.z()};
}
