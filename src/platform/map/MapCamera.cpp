/*
 * Converts between places, points of the view and map tiles. Places are projected onto a world
 * square of side 1, with x growing eastwards and y southwards, and `WorldSize` scales that square
 * to pixels. The camera is a centre in the square, a zoom and a viewport; `CentreOn` keeps the
 * centre inside while the map repeats sideways.
 */
#include "platform/map/MapCamera.h"

#include <QLineF>
#include <QtMath>
#include <numbers>

namespace {

using std::numbers::pi;
constexpr double TileSize = 256;
/// Where the projection becomes a square.
constexpr double FarthestLatitude = 85.0511287798;

double ShownRadians(double latitude) {
    return qDegreesToRadians(std::clamp(latitude, -FarthestLatitude, FarthestLatitude));
}

// Longitude 90 on the equator gives (0.75, 0.5). The latitude is clamped because the projection
// grows without bound towards the poles.
QPointF Project(LatLng place) {
    return {0.5 + place.longitude / 360, 0.5 - std::asinh(std::tan(ShownRadians(place.latitude))) / (2 * pi)};
}

// The inverse of `Project`, with the longitude brought back within 180 degrees: x = 1.25 gives
// 270, hence -90.
LatLng Unproject(QPointF world) {
    return {qRadiansToDegrees(std::atan(std::sinh((0.5 - world.y()) * 2 * pi))),
            std::remainder((world.x() - 0.5) * 360, 360)};
}

}  // namespace

MapCamera::MapCamera(LatLng target, double zoomLevel, QSizeF size)
    : centre(Project(target)), zoom(std::clamp(zoomLevel, MinZoom, MaxZoom)), viewport(size) {}

double MapCamera::WorldSize() const {
    return TileSize * std::exp2(zoom);
}

QPointF MapCamera::OffsetTo(QPointF world) const {
    // The short way round the world: from x = 0.95 to 0.05 is 0.1, not -0.9.
    return {std::remainder(world.x() - centre.x(), 1), world.y() - centre.y()};
}

void MapCamera::CentreOn(QPointF world) {
    centre = {world.x() - std::floor(world.x()), std::clamp(world.y(), 0.0, 1.0)};
}

QPointF MapCamera::ToView(LatLng place) const {
    return Middle() + OffsetTo(Project(place)) * WorldSize();
}

LatLng MapCamera::FromView(QPointF point) const {
    return Unproject(centre + (point - Middle()) / WorldSize());
}

// The projection stretches by 1 / cos(latitude), so a metre at 60 degrees takes twice the pixels
// it takes at the equator.
double MapCamera::PixelsPerMetre(double latitude) const {
    return WorldSize() / (2 * pi * EarthRadiusMetres * std::cos(ShownRadians(latitude)));
}

std::vector<MapCamera::PlacedTile> MapCamera::Tiles() const {
    // Tiles come from the nearest whole level and are stretched to fit: zoom 3.4 uses level 3, 8
    // tiles across, each about 338 pixels wide.
    const int level = qRound(zoom), count = 1 << level;
    const double side = WorldSize() / count;
    const QPointF corner = centre * WorldSize() - Middle();
    const int endColumn = qCeil((corner.x() + viewport.width()) / side);
    const int endRow = std::min(count, qCeil((corner.y() + viewport.height()) / side));

    std::vector<PlacedTile> tiles;
    // Rows stop at the world's edges, but columns run past them. With 8 columns, column -1 shows
    // tile 7 and keeps its own place on the view.
    for (int row = std::max(0, qFloor(corner.y() / side)); row < endRow; ++row)
        for (int column = qFloor(corner.x() / side); column < endColumn; ++column)
            tiles.push_back({{level, (column % count + count) % count, row},
                             {QPointF(column, row) * side - corner, QSizeF(side, side)}});
    // Nearest to the middle first.
    std::ranges::sort(
        tiles, {}, [this](const PlacedTile& tile) { return QLineF(tile.frame.center(), Middle()).length(); });
    return tiles;
}

MapCamera MapCamera::Holding(LatLng place, QPointF point, double zoomLevel) const {
    // Starts centred on the place, then shifts the centre so that the place lands on `point`. The
    // scale is that of `moved`, whose zoom has been clamped.
    MapCamera moved(place, zoomLevel, viewport);
    moved.CentreOn(moved.centre - (point - Middle()) / moved.WorldSize());
    return moved;
}

// A share of 0 gives this camera's view and 1 the goal's. From zoom 10 to 12 at share 0.5, the
// zoom is 11 and a quarter of the world offset remains: half the way, at half the scale.
MapCamera MapCamera::Towards(const MapCamera& goal, double share) const {
    MapCamera between = *this;
    between.zoom = std::lerp(zoom, goal.zoom, share);
    // The goal's centre crosses the viewport at an even pace, however much the scale changes.
    between.CentreOn(goal.centre - OffsetTo(goal.centre) * (1 - share) * WorldSize() / between.WorldSize());
    return between;
}
