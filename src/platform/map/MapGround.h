#pragma once

#include <QQuickPaintedItem>

#include "platform/map/TileCache.h"

/// A disc on the ground. It takes no taps.
struct MapCircle {
    LatLng centre;
    double radiusMetres = 0;
    QColor fill, stroke;
    /// In screen pixels.
    double strokeWidth = 0;
};

/// The flat layer of a map: its tiles, a neutral grid where they are missing, and its circles. Hidden, it
/// keeps only the tiles that it shows.
class MapGround : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QColor gridColor MEMBER gridColor REQUIRED)

public:
    explicit MapGround(QQuickItem* parent = nullptr);

    void SetCamera(const MapCamera& value);
    void AddCircle(const MapCircle& circle);
    void paint(QPainter* painter) override;

    TileCache tiles;

protected:
    void itemChange(ItemChange change, const ItemChangeData& value) override;

private:
    /// From the tile itself, or else from the part of a coarser one that covers the same ground.
    bool PaintTile(QPainter& painter, TileId id, const QRect& frame) const;
    void PaintGrid(QPainter& painter, const QRect& frame) const;
    void PaintCircle(QPainter& painter, const MapCircle& circle) const;

    MapCamera camera;
    std::vector<MapCircle> circles;
    QColor gridColor;
};
