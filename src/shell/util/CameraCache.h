#pragma once

#include "platform/physics/WorldCamera.h"

namespace Jubolark::Utility {

namespace CameraCache {

/// The main camera, looked up again once it is gone or inactive. May be none.
WorldCamera* Main();
void Refresh(WorldCamera* newMain);

}  // namespace CameraCache

/// "Web" points have y downward. Both throw when there is no camera.
namespace Utilities {

QVector3D WebToScreen(QPointF web);
/// The point just over the ground that shows there; none above the horizon.
std::optional<QVector3D> WebPosToWorld(QPointF webPos);

}  // namespace Utilities

}  // namespace Jubolark::Utility
