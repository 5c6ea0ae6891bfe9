#pragma once

#include "platform/physics/PhysicsWorld.h"

namespace Jubolark::Utility {

namespace Utilities {

/// The nearest object within 100 metres under `position`, on one of the mask's layers; or none.
WorldObject* RaycastDown(const PhysicsWorld& physics, QVector3D position, const WorldObject* ignore,
                         quint32 layers);
/// The box around every mesh at or below the object, as if it were not turned, and relative to its position.
Bounds GetBounds(const WorldObject* go);
/// Puts `toPosition` just outside the side of the target's box that faces `relativeTo`, at that height and
/// looking at the target. Throws when the target has no box collider.
void SetPositionAround(WorldObject* toPosition, const WorldObject* target, const WorldObject* relativeTo,
                       float height);

}  // namespace Utilities

namespace SceneObjectExtensions {

void SetLayerRecursively(WorldObject* root, int layer);

}  // namespace SceneObjectExtensions

namespace TransformExtensions {

QVector3D TransformPointUnscaled(const WorldObject* transform, QVector3D position);
QVector3D InverseTransformPointUnscaled(const WorldObject* transform, QVector3D position);

}  // namespace TransformExtensions

namespace MeshExtensions {

/// The objects' meshes as one, each where it stands in the world.
Mesh CombineMeshes(const QList<WorldObject*>& meshes);

}  // namespace MeshExtensions

}  // namespace Jubolark::Utility
