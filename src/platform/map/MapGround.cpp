/*
 * Paints the ground of a map in two passes: the tiles that the camera places, with a grid where no
 * picture is found, then the circles over them. A new camera, a new circle or an arriving tile
 * only schedules a repaint, which reads whatever is held by then. Painting starts no download.
 */
#include "platform/map/MapGround.h"

#include <QPainter>

#include "platform/scene/Input.h"

namespace {
constexpr int CoarserLevels = 4, GridCellsPerTile = 4;
}

MapGround::MapGround(QQuickItem* parent) : QQuickPaintedItem(parent) {
    tiles.OnTileArrived.Subscribe(this, [this] { update(); });
}

void MapGround::SetCamera(const MapCamera& value) {
    camera = value;
    update();
}

void MapGround::AddCircle(const MapCircle& circle) {
    circles.push_back(circle);
    update();
}

void MapGround::itemChange(ItemChange change, const ItemChangeData& value) {
    QQuickPaintedItem::itemChange(change, value);
    if (change == ItemVisibleHasChanged && !value.boolValue) tiles.KeepOnly(camera.Tiles());
}

void MapGround::paint(QPainter* painter) {
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    for (const auto& [id, frame] : camera.Tiles()) {
        // Whole pixels, so that neighbours meet without a seam.
        const QRect snapped(frame.topLeft().toPoint(), frame.bottomRight().toPoint() - QPoint(1, 1));
        if (!PaintTile(*painter, id, snapped)) PaintGrid(*painter, snapped);
    }
    painter->setRenderHint(QPainter::Antialiasing);
    for (const MapCircle& circle : circles) PaintCircle(*painter, circle);
}

bool MapGround::PaintTile(QPainter& painter, TileId id, const QRect& frame) const {
    // Each step up halves x and y: tile 18, 11 of zoom 5 is sought next as 9, 5 of zoom 4, then as
    // 4, 2 of zoom 3. The bound keeps the zoom from going below 0.
    for (int up = 0; up <= std::min(CoarserLevels, id.zoom); ++up) {
        const QImage picture = tiles.Find({id.zoom - up, id.x >> up, id.y >> up});
        if (picture.isNull()) continue;
        const int parts = 1 << up;
        const QSizeF part = QSizeF(picture.size()) / parts;
        // Two levels up, tile 18, 11 is column 2 and row 3 of the 4 by 4 parts: in a picture of
        // 256 pixels, the 64 pixels from (128, 192).
        painter.drawImage(frame, picture,
                          QRectF({id.x % parts * part.width(), id.y % parts * part.height()}, part));
        return true;
    }
    return false;
}

void MapGround::PaintGrid(QPainter& painter, const QRect& frame) const {
    for (int cell = 0; cell < GridCellsPerTile; ++cell) {
        const int offset = frame.width() * cell / GridCellsPerTile;
        painter.fillRect(frame.x() + offset, frame.y(), 1, frame.height(), gridColor);
        painter.fillRect(frame.x(), frame.y() + offset, frame.width(), 1, gridColor);
    }
}

void MapGround::PaintCircle(QPainter& painter, const MapCircle& circle) const {
    const QPointF centre = camera.ToView(circle.centre);
    const double radius = circle.radiusMetres * camera.PixelsPerMetre(circle.centre.latitude);
    const double reach = std::hypot(width(), height());
    // From the view's middle to the circle's rim, negative inside the circle. A view of 300 by 400
    // has a reach of 500, twice the way to its corners, so past it the disc either misses the view
    // or covers it whole. Then no huge ellipse is drawn.
    const double toEdge = QLineF(centre, boundingRect().center()).length() - radius;
    if (toEdge > reach) return;
    if (toEdge < -reach) return painter.fillRect(boundingRect(), circle.fill);

    painter.setPen(QPen(circle.stroke, circle.strokeWidth * window()->width() / Input::CanvasWidth));
    painter.setBrush(circle.fill);
    painter.drawEllipse(centre, radius, radius);
}
