/*
 * Checks the map's projection against Web Mercator tiles and geodesic distances.
 */
#include "platform/map/MapCamera.h"

#include <gmock/gmock.h>

#include <QGeoCoordinate>
#include <QLineF>

namespace {
constexpr QSizeF Viewport(400, 300);
constexpr QPointF Middle(200, 150);
}  // namespace

TEST(MapCameraTest, TilesAreThoseOfWebMercatorAndWrapAroundTheDateLine) {
    EXPECT_EQ(MapCamera({48.8566, 2.3522}, 13, Viewport).Tiles().front().id, (TileId{13, 4149, 2818}));

    // Zoom 3 has 8 columns, and half the view, 200 pixels, is narrower than a 256-pixel tile, so
    // just columns 7 and 0 meet at the date line.
    QSet<int> columns;
    for (const auto& [id, frame] : MapCamera({90, 180}, 3, Viewport).Tiles()) {
        EXPECT_EQ(id.y, 0);
        columns << id.x;
    }
    EXPECT_EQ(columns, QSet<int>({7, 0}));
    // From 179 to -179 is 2 degrees eastwards, about 11.4 of the world's 2048 pixels.
    EXPECT_NEAR(MapCamera({0, 179}, 3, Viewport).ToView({0, -179}).x(), Middle.x() + 2048 * 2.0 / 360, 1e-6);
}

TEST(MapCameraTest, ACircleIsTrueToItsRadiusAtAnyLatitude) {
    for (const double latitude : {0.0, 48.85, -70.0}) {
        // Mercator stretches with latitude, so the scale below is asked for at the circle's own.
        const MapCamera camera({latitude, 10}, 14.5, Viewport);
        for (const double bearing : {0, 90, 225}) {
            const QGeoCoordinate edge = QGeoCoordinate(latitude, 10).atDistanceAndAzimuth(500, bearing);
            const double pixels = QLineF(Middle, camera.ToView({edge.latitude(), edge.longitude()})).length();
            EXPECT_NEAR(pixels / camera.PixelsPerMetre(latitude), 500, 0.5);
        }
    }
}
