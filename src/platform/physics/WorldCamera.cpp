/*
 * Turns screen points into rays and world points into screen points by a pinhole model.
 * FocalLength gives both directions the same scale in pixels, so Project undoes ScreenPointToRay
 * for the same view size. Living cameras stand in a shared list, in order of creation, which Main
 * searches.
 */
#include "platform/physics/WorldCamera.h"

#include <QPolygonF>
#include <QtMath>

namespace {

constexpr double NarrowestAspect = 0.5;
std::vector<WorldCamera*> cameras;

}  // namespace

WorldCamera::WorldCamera(WorldObject* parent) : WorldObject("Camera", parent) {
    cameras.push_back(this);
}

WorldCamera::~WorldCamera() {
    std::erase(cameras, this);
}

WorldCamera* WorldCamera::Main() {
    const auto found = std::ranges::find_if(cameras, &WorldObject::IsActiveInHierarchy);
    return found == cameras.end() ? nullptr : *found;
}

double WorldCamera::FocalLength(QSizeF view) const {
    // A view of 500 by 2000 is framed as 1000 high, so at 60 degrees the focal length is 500 / tan
    // 30° = 866, and fieldOfViewAt gives about 98 degrees for the full height.
    const double framedHeight = std::min(view.height(), view.width() / NarrowestAspect);
    return std::max(framedHeight, 1.0) / 2 / std::tan(qDegreesToRadians(fieldOfView / 2));
}

float WorldCamera::fieldOfViewAt(QSizeF view) const {
    return view.isEmpty() ? fieldOfView
                          : 2 * qRadiansToDegrees(std::atan(view.height() / 2 / FocalLength(view)));
}

Ray WorldCamera::ScreenPointToRay(QPointF point) const {
    const QVector3D ahead(point.x() - pixelSize.width() / 2, point.y() - pixelSize.height() / 2,
                          FocalLength(pixelSize));
    return {Position(), Rotation().rotatedVector(ahead.normalized())};
}

QPointF WorldCamera::Project(QVector3D point, QSizeF view) const {
    const QVector3D ahead = Rotation().conjugated().rotatedVector(point - Position());
    // Dividing by depth shrinks what is far; the point must lie ahead of the camera.
    return QRectF({}, view).center() + ahead.toPointF() * FocalLength(view) / ahead.z();
}

QRectF WorldCamera::frameOf(WorldObject* object, QSizeF view) const {
    if (!object) return {};
    QPolygonF outline;
    for (const Mesh::Vertex& vertex : object->mesh.vertices) {
        const QPointF point = Project(object->LocalToWorld().map(vertex.position), view);
        outline << QPointF(point.x(), view.height() - point.y());
    }
    return outline.boundingRect().toRect();
}
