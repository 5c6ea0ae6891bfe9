#pragma once

#include <QHashFunctions>
#include <QRectF>
#include <vector>

#include "platform/map/LatLng.h"

/// One picture of the tile pyramid.
struct TileId {
    int zoom = 0, x = 0, y = 0;

    bool operator==(const TileId&) const = default;
    friend size_t qHash(const TileId& id, size_t seed = 0) { return qHashMulti(seed, id.zoom, id.x, id.y); }
};

/// What a viewport sees of the Web Mercator world, which repeats east and west.
class MapCamera {
public:
    static constexpr double MinZoom = 3, MaxZoom = 19;
    struct PlacedTile {
        TileId id;
        QRectF frame;
    };

    MapCamera() = default;
    MapCamera(LatLng target, double zoomLevel, QSizeF size);

    double Zoom() const { return zoom; }
    void Resize(QSizeF size) { viewport = size; }

    QPointF ToView(LatLng place) const;
    LatLng FromView(QPointF point) const;
    double PixelsPerMetre(double latitude) const;
    /// The tiles that cover the viewport, the middle ones first.
    std::vector<PlacedTile> Tiles() const;

    /// The camera that shows `place` at `point`, at that zoom.
    MapCamera Holding(LatLng place, QPointF point, double zoomLevel) const;
    /// The camera that share of the way to `goal`.
    MapCamera Towards(const MapCamera& goal, double share) const;

private:
    double WorldSize() const;
    QPointF Middle() const { return QRectF({}, viewport).center(); }
    /// The shortest way from the centre to a point of the world.
    QPointF OffsetTo(QPointF world) const;
    void CentreOn(QPointF world);

    /// The world is a unit square whose origin is its north-west corner.
    QPointF centre{0.5, 0.5};
    double zoom = MinZoom;
    QSizeF viewport{0, 0};
};
