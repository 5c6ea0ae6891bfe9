/*
 * Checks the geometry helpers on bare vectors, then the helpers that need a World with its camera,
 * colliders and meshes. Each of the latter tests builds its own World, and the camera cache must
 * follow the one that is alive. Expected places are compared with IsAt, within a thousandth of a
 * unit.
 */
#include "shell/util/WorldUtilities.h"

#include "platform/physics/World.h"
#include "shell/util/CameraCache.h"
#include "shell/util/Geometry.h"
#include "support/ScreenTest.h"

using namespace Jubolark::Utility;
using namespace Jubolark::Utility::Utilities;

namespace {

MATCHER_P3(IsAt, x, y, z, "") {
    *result_listener << arg.x() << ", " << arg.y() << ", " << arg.z();
    return arg.distanceToPoint(QVector3D(x, y, z)) < 1e-3;
}

const QQuaternion QuarterTurn = QQuaternion::fromAxisAndAngle(WorldObject::Up, 90);

}  // namespace

TEST(Geometry, MeasuresAnglesAndProjectsOnSegments) {
    EXPECT_FLOAT_EQ(AngleInDeg({0, 5, 1}), -90);
    EXPECT_THAT(GetRotatedAroundPosition({2, 0, 0}, {1, 0, 0}, WorldObject::Up, 90), IsAt(1, 0, -1));
    // Flat means less than 2 degrees from 0 or 180: -179 is 1 away, while 2 and 178 are exactly 2
    // away and fail.
    for (const auto& [angle, flat] :
         {std::pair(-179.f, true), {1, true}, {2, false}, {178, false}, {90, false}})
        EXPECT_EQ(IsAngleFlat(angle, 2), flat) << angle;
    for (const auto& [x, nearest] : {std::pair(-3.f, 0), {1, 1}, {9, 4}})
        EXPECT_THAT(ClosestPointOnLine({}, {4, 0, 0}, {x, 2, 0}), IsAt(nearest, 0, 0));
    EXPECT_THAT(ClosestPointOnLine({1, 1, 1}, {1, 1, 1}, {}), IsAt(1, 1, 1));
    // Not clamped to the segment: (6 * 4) / (4 * 4) = 1.5.
    EXPECT_FLOAT_EQ(VectorExtensions::InverseLerp({}, {4, 0, 0}, {6, 1, 0}), 1.5f);
}

TEST(WorldUtilities, FindsTheGroundUnderAScreenPointWithTheCameraThatIsLeft) {
    {
        World gone;
        EXPECT_EQ(CameraCache::Main(), gone.camera);
    }
    EXPECT_THROW(WebToScreen({}), Failure);

    World world;
    world.camera->SetPosition({0, 2, 0});
    world.camera->fieldOfView = 90;
    // The bottom right corner of a view half as wide as high. Its lower edge looks 45 degrees
    // down, so from height 2 the ray meets the ground 2 ahead and 1 to the right; the result lies
    // 0.015 above.
    EXPECT_THAT(WebPosToWorld({1080, 2160}).value(), IsAt(1, 0.015, 2));
    EXPECT_FALSE(WebPosToWorld({540, 0}));
}

TEST(WorldUtilities, CastsDownOnTheWantedLayers) {
    World world;
    const auto shelf = [&](float height) {
        return world
            .AddCollider(world.Add("Shelf", {0, height, 0}), Collider::Box{{1, 1, 1}}, Collider::Surface{})
            ->Object();
    };
    WorldObject *low = shelf(0), *high = shelf(5);
    const auto under = [&](WorldObject* ignore, quint32 layers) {
        return RaycastDown(world.physics, {0, 9, 0}, ignore, layers);
    };
    EXPECT_EQ(under(nullptr, 1), high);
    EXPECT_EQ(under(high, 1), low);
    SceneObjectExtensions::SetLayerRecursively(&world.root, 3);
    // The last argument is a mask: 1 means layer 0, which both shelves have just left.
    EXPECT_EQ(under(nullptr, 1), nullptr);
    EXPECT_EQ(under(nullptr, 1 << 3), high);
}

TEST(WorldUtilities, MeasuresAndPlacesAroundATurnedObject) {
    World world;
    WorldObject* table = world.Add("Table", {10, 0, 0}, Mesh::Sphere(1));
    new WorldObject("Lamp", table, {3, 0, 0}, Mesh::Sphere(1));
    table->SetRotation(QuarterTurn);
    // Measured in the table's own frame, so neither its place nor its turn counts: the two spheres
    // span x from -1 to 4.
    EXPECT_THAT(GetBounds(table).center, IsAt(1.5, 0, 0));
    EXPECT_THAT(GetBounds(table).size, IsAt(5, 2, 2));
    EXPECT_THAT(MeshExtensions::CombineMeshes(table->Children()).GetBounds().center, IsAt(10, 0, -3));

    WorldObject* chair = world.Add("Chair");
    // The table has no collider yet, and its mesh does not do instead.
    EXPECT_THROW(SetPositionAround(chair, table, world.camera, 1), Failure);
    world.AddCollider(table, Collider::Box{{8, 1, 2}}, Collider::Surface{});
    SetPositionAround(chair, table, world.camera, 1);
    EXPECT_THAT(chair->Position(), IsAt(8.95, 1, 0));
    EXPECT_THAT(chair->Rotation().rotatedVector(WorldObject::Forward), IsAt(1, 0, 0));
}
