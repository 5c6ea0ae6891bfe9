/*
 * Places and measures objects in the 3D world: a downward ray, bounds, standing beside a box,
 * layers and merged meshes. The two Unscaled transforms are inverses that apply position and
 * rotation but leave out scale, and SetPositionAround goes through both.
 */
#include "shell/util/WorldUtilities.h"

#include "platform/loop/Failure.h"

namespace Jubolark::Utility {

namespace {
constexpr float Clearance = 1.05f;
}

WorldObject* Utilities::RaycastDown(const PhysicsWorld& physics, QVector3D position,
                                    const WorldObject* ignore, quint32 layers) {
    WorldObject* nearest = nullptr;
    float shortest = std::numeric_limits<float>::max();
    for (const Collider* collider : physics.Colliders()) {
        WorldObject* object = collider->Object();
        // Each bit of the mask admits one layer: mask 8 admits layer 3 only.
        if (object == ignore || !(layers >> object->layer & 1)) continue;
        if (const auto distance = collider->Raycast({position, -WorldObject::Up});
            distance && *distance < shortest) {
            shortest = *distance;
            nearest = object;
        }
    }
    return nearest;
}

Bounds Utilities::GetBounds(const WorldObject* go) {
    // Undoes the object's rotation and position but not its scale. Matrix calls apply to points in
    // reverse order, so the translation acts first.
    QMatrix4x4 unturned;
    unturned.rotate(go->Rotation().conjugated());
    unturned.translate(-go->Position());
    // The object's own mesh is brought to world space here, while CombineMeshes has already done
    // so for the descendants; both then need the same unturning.
    return Mesh()
        .Append(go->mesh, unturned * go->LocalToWorld())
        .Append(MeshExtensions::CombineMeshes(go->findChildren<WorldObject*>()), unturned)
        .GetBounds();
}

void Utilities::SetPositionAround(WorldObject* toPosition, const WorldObject* target,
                                  const WorldObject* relativeTo, float height) {
    // Only a box attached directly to the target counts.
    const auto* collider = target->findChild<Collider*>(QString(), Qt::FindDirectChildrenOnly);
    const auto* box = collider ? std::get_if<Collider::Box>(&collider->shape) : nullptr;
    if (!box) throw Failure("No box collider on " + target->objectName());

    const QVector3D seen = TransformExtensions::InverseTransformPointUnscaled(target, relativeTo->Position());
    // Picks the side facing relativeTo by its larger horizontal offset; a tie goes to z.
    const int axis = std::abs(seen.x()) > std::abs(seen.z()) ? 0 : 2;
    QVector3D side;
    // Half the box plus five percent, on the side seen: size 2 and an offset of -3 give -1.05.
    side[axis] = std::copysign(box->size[axis] / 2 * Clearance, seen[axis]);

    QVector3D place = TransformExtensions::TransformPointUnscaled(target, side);
    // Turned before the height is set, so that height does not tilt the view towards the target.
    toPosition->SetRotation(QQuaternion::fromDirection(target->Position() - place, WorldObject::Up));
    place.setY(height);
    toPosition->SetPosition(place);
}

void SceneObjectExtensions::SetLayerRecursively(WorldObject* root, int layer) {
    if (!root) throw Failure("Root transform can't be null.");
    root->layer = layer;
    // findChildren is recursive by default, so this reaches every depth.
    for (WorldObject* below : root->findChildren<WorldObject*>()) below->layer = layer;
}

QVector3D TransformExtensions::TransformPointUnscaled(const WorldObject* transform, QVector3D position) {
    return transform->Position() + transform->Rotation().rotatedVector(position);
}

QVector3D TransformExtensions::InverseTransformPointUnscaled(const WorldObject* transform,
                                                             QVector3D position) {
    // The conjugate undoes a unit rotation, and the position must be subtracted before it is
    // applied.
    return transform->Rotation().conjugated().rotatedVector(position - transform->Position());
}

Mesh MeshExtensions::CombineMeshes(const QList<WorldObject*>& meshes) {
    Mesh combined;
    // Vertices end up in world space, which GetBounds relies on.
    for (const WorldObject* object : meshes) combined.Append(object->mesh, object->LocalToWorld());
    return combined;
}

}  // namespace Jubolark::Utility
