#pragma once

#include <QVector3D>

namespace Jubolark::Utility {

namespace Utilities {

/// The vector's heading on the ground: from x towards z.
float AngleInRad(QVector3D vec);
/// The same heading as a yaw, which turns the other way.
float AngleInDeg(QVector3D vec);
/// Whether the angle, in degrees, is strictly within `epsilon` of none or of a half turn.
bool IsAngleFlat(float angle, float epsilon);
/// The point of the segment that is nearest to `vPoint`.
QVector3D ClosestPointOnLine(QVector3D vA, QVector3D vB, QVector3D vPoint);
/// `angle` is in degrees.
QVector3D GetRotatedAroundPosition(QVector3D toRotate, QVector3D centerPoint, QVector3D axis, float angle);

}  // namespace Utilities

namespace VectorExtensions {

/// Where `value` falls along the line: 0 at `a`, 1 at `b`, and beyond. 0 when the two are one point.
float InverseLerp(QVector3D a, QVector3D b, QVector3D value);

}  // namespace VectorExtensions

}  // namespace Jubolark::Utility
