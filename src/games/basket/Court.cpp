/*
 * Builds the court around a floor at height 0, with the eye at negative z and the hoop and wall
 * ahead at positive z. Build places the camera, then BuildHall and BuildHoop add the objects,
 * pairing those that must stop a ball with a collider. Ball knows the basket's trigger by its
 * name, Court::Basket.
 */
#include "games/basket/Court.h"

namespace {

constexpr QVector3D Right = WorldObject::Right, Up = WorldObject::Up, Forward = WorldObject::Forward;

constexpr QVector3D Eye(0, 1.3f, -2.5f), Hoop(0, 1.95f, 3.3f);
constexpr float HoopRadius = 0.36f, RimThickness = 0.05f, NetDepth = 0.55f, NetBottomRadius = 0.21f;
constexpr QVector3D BoardSize(1.8f, 1.2f, 0.1f);
// Comes to (0, 2.37, 3.76). Half the board's depth is 0.05, so its face stands 0.05 behind the
// ring's circle.
constexpr QVector3D Board = Hoop + QVector3D(0, 0.42f, HoopRadius + 0.1f);
constexpr float HallWidth = 10, WallDistance = 6, WallHeight = 8;

constexpr Collider::Surface Parquet{0.7f, 0.6f}, Steel{0.35f, 0.3f}, Padding{0.18f, 0.1f}, Cord{0, 0.1f};

void BuildHall(World& world) {
    constexpr float floorDepth = WallDistance + 2;
    // The depth is 8 and the centre at z = 2, so the floor runs from -2 to the wall at 6.
    const QVector3D floorCenter = Forward * (WallDistance - floorDepth / 2);
    world.Add("Floor", floorCenter, Mesh::Quad({}, Right * HallWidth, Forward * floorDepth));
    // The box is 2 high and centred at -1, which puts its top level with the drawn floor.
    world.AddCollider(world.Add("Ground", -Up), Collider::Box{{100, 2, 100}}, Parquet);

    world.Add("Stands", {0, WallHeight / 2, WallDistance},
              Mesh::Quad({}, Right * HallWidth, Up * WallHeight));
    // Centred 1 behind the stands, to bring its front face to their plane.
    world.AddCollider(world.Add("Wall", Forward * (WallDistance + 1)), Collider::Box{{100, 100, 2}}, Steel);

    const Mesh sponsorBoard = Mesh::Quad({}, Right * 1.85f, Up * 0.85f);
    world.Add("LeftSponsor", {-1.3f, 0.5f, WallDistance}, sponsorBoard);
    world.Add("RightSponsor", {1.3f, 0.5f, WallDistance}, sponsorBoard);
    world.Add("Logo", {0, 4.6f, WallDistance}, Mesh::Quad({}, Right * 1.2f, Up * 1.2f));
}

void BuildHoop(World& world) {
    const Mesh face = Mesh::Quad(-Forward * BoardSize.z() / 2, Right * BoardSize.x(), Up * BoardSize.y());
    world.AddCollider(world.Add("Board", Board, face), Collider::Box{BoardSize}, Padding);

    const QVector3D foot(0, 0, Board.z() + 0.25f);
    Mesh pole = Mesh::Bar({}, Up * Board.y(), 0.14f).Append(Mesh::Bar({}, Up * 0.9f, 0.32f));
    world.AddCollider(world.Add("Pole", foot, pole), Collider::OwnMesh{}, Steel);
    world.Add("PoleShadow", foot + Up * 0.01f, Mesh::Quad({}, Right * 1.1f, Forward * 1.1f));

    Mesh rim = Mesh::Ring(HoopRadius, RimThickness);
    world.AddCollider(world.Add("Rim", Hoop, rim), Collider::OwnMesh{}, Steel);

    // The net is solid, so the only way to the trigger is through the rim.
    const Mesh net =
        Mesh::Lathe({{NetBottomRadius, -NetDepth}, {NetBottomRadius * 1.15f, -NetDepth / 2}, {HoopRadius, 0}},
                    20, {10, 3});
    world.AddCollider(world.Add("Net", Hoop, net), Collider::OwnMesh{}, Cord);
    // Sits 0.33 below the rim, at 1.62, within a net that hangs from 1.95 to 1.40. A ball of
    // radius 0.17 still passes the net's narrowest 0.21.
    world.AddCollider(world.Add(Court::Basket, Hoop - Up * NetDepth * 0.6f), Collider::Cylinder{0.1f, 0.1f},
                      Collider::Trigger);
}

}  // namespace

void Court::Build(World& world) {
    world.camera->SetPosition(Eye);
    BuildHall(world);
    BuildHoop(world);
}
