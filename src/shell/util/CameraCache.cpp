/*
 * Keeps one main camera for the helpers that turn web points into screen points and then into
 * points on the ground.
 */
#include "shell/util/CameraCache.h"

#include "platform/loop/Failure.h"

namespace Jubolark::Utility {

namespace {

constexpr float JustOverTheGround = 0.015f;
QPointer<WorldCamera> cachedCamera;

}  // namespace

WorldCamera* CameraCache::Main() {
    // The QPointer empties itself when the camera is deleted, so a destroyed camera and an
    // inactive one both lead to a new lookup.
    if (!cachedCamera || !cachedCamera->IsActiveInHierarchy()) Refresh(WorldCamera::Main());
    return cachedCamera;
}

void CameraCache::Refresh(WorldCamera* newMain) {
    cachedCamera = newMain;
}

QVector3D Utilities::WebToScreen(QPointF web) {
    const WorldCamera* camera = CameraCache::Main();
    if (!camera) throw Failure("There is no camera");
    // Flips y: on a view 1080 high, web y 100 becomes 980.
    return QVector3D(web.x(), camera->pixelSize.height() - web.y(), 0);
}

std::optional<QVector3D> Utilities::WebPosToWorld(QPointF webPos) {
    // Must come first: it throws when there is no camera, which protects the dereference below.
    const QPointF onScreen = WebToScreen(webPos).toPointF();
    auto point = Plane{WorldObject::Up, {}}.Raycast(CameraCache::Main()->ScreenPointToRay(onScreen));
    if (point) point->setY(JustOverTheGround);
    return point;
}

}  // namespace Jubolark::Utility
