/*
 * Sets the camera and lays out the scene in world units, with x running from the ball to the
 * stands, then returns a scaled, empty parent for what moves in the goal. The ground and the
 * stands get collider boxes of their own, apart from the flat pictures seen there.
 */
#include "games/football/Pitch.h"

#include "games/football/Goal.h"

namespace {

constexpr QVector3D Up = WorldObject::Up, Ahead(1, 0, 0), ScreenRight(0, 0, -1);
constexpr QVector3D Eye(-5, 2.4f, 0);
constexpr float LookDown = 10.5f, FieldOfView = 52;
constexpr float GrassStart = -4, StandsDistance = 19, Width = 22;
constexpr QVector3D MouthCenter(0, 1.65f, -0.1f), MouthScale(1, 0.85f, 0.55f);
constexpr Collider::Surface Turf{0.45f, 0.5f}, Hoarding{0.2f, 0.5f};

}  // namespace

WorldObject* Pitch::Build(World& world) {
    world.camera->SetPosition(Eye);
    world.camera->SetRotation(QQuaternion::fromEulerAngles(LookDown, 90, 0));
    world.camera->fieldOfView = FieldOfView;

    world.Add("Grass", Ahead * (GrassStart + StandsDistance) / 2,
              Mesh::Quad({}, ScreenRight * Width, Ahead * (StandsDistance - GrassStart)));
    // The box is 2 high and its centre 1 below zero, so its top is the plane y = 0.
    world.AddCollider(world.Add("Ground", -Up), Collider::Box{{200, 2, 200}}, Turf);
    world.AddCollider(world.Add("Stands", Ahead * (StandsDistance + 1)), Collider::Box{{2, 100, 200}},
                      Hoarding);
    world.Add("Backdrop", {StandsDistance, Width / 4, 0},
              Mesh::Quad({}, ScreenRight * Width, Up * Width / 2));

    const Mesh sponsorBoard = Mesh::Quad({}, ScreenRight * 3.7f, Up * 1.6f);
    world.Add("TopSponsor", {StandsDistance, 5.2f, 3.3f}, sponsorBoard);
    world.Add("BottomSponsor", {StandsDistance, 5.2f, -3.3f}, sponsorBoard);
    world.Add("Logo", {StandsDistance, 5.3f, 0}, Mesh::Quad({}, ScreenRight * 2.3f, Up * 2.3f));
    new Goal(world);

    WorldObject* mouth = world.Add("Mouth", MouthCenter);
    // Across, a mouth unit is 0.55 of a world unit: a local z of 5.8 lies at 5.8 * 0.55 - 0.1 =
    // 3.09, inside the post at 4.1.
    mouth->SetLocalScale(MouthScale);
    return mouth;
}
