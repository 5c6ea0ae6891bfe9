/*
 * Moves objects to and fro along z between two fixed ends, and gives the keeper a solid box and
 * the targets a trigger sphere.
 */
#include "games/football/Patrol.h"

#include "games/football/Pitch.h"

namespace {

constexpr float RightEnd = -6, LeftEnd = 5.8f;
constexpr float KeeperDistance = Pitch::GoalLine - 1.4f, TargetDistance = 13.82f;
constexpr QVector3D KeeperBox(0.4f, 2.2f, 1.6f);
constexpr Collider::Surface Gloves{0.25f, 0.5f};

}  // namespace

void Patrol::Update(Seconds elapsed) {
    const float travel = speed * elapsed.count();
    QVector3D place = LocalPosition();
    if (droite && place.z() > RightEnd)
        place.setZ(std::max(place.z() - travel, RightEnd));
    else
        droite = false;
    // Both tests run in one frame: at -6 the first clears `droite` and this one already moves
    // back. A step too long is cut to the end exactly: from -5.9 with a travel of 0.5 the object
    // stops at -6, and turns on the next frame.
    if (!droite && place.z() < LeftEnd)
        place.setZ(std::min(place.z() + travel, LeftEnd));
    else
        droite = true;
    SetLocalPosition(place);
}

Gardien::Gardien(World& world, WorldObject* mouth) : Patrol("Gardien", mouth) {
    const float pictureSize = KeeperBox.y() * 1.1f;
    mesh = Mesh::Quad({}, -Forward * pictureSize, Up * pictureSize);
    // A world position, 1.4 in front of the goal line, whereas the targets are placed in the
    // mouth's units.
    SetPosition({KeeperDistance, KeeperBox.y() / 2, 0});
    world.AddCollider(this, Collider::Box{KeeperBox}, Gloves);
}

MovementCible::MovementCible(World& world, WorldObject* mouth, float y, float z)
    : Patrol(Tag, mouth, {TargetDistance, y, z}) {
    tag = Tag;
    world.AddCollider(this, Collider::Sphere{Radius}, Collider::Trigger);
}
