/*
 * Does vector arithmetic for headings, segments and rotations; ClosestPointOnLine builds on
 * InverseLerp.
 */
#include "shell/util/Geometry.h"

#include <QQuaternion>
#include <QtMath>

namespace Jubolark::Utility {

float Utilities::AngleInRad(QVector3D vec) {
    return std::atan2(vec.z(), vec.x());
}

float Utilities::AngleInDeg(QVector3D vec) {
    // Negated for the yaw: (0, 0, 1) is a quarter turn in radians but -90 here.
    return -qRadiansToDegrees(AngleInRad(vec));
}

bool Utilities::IsAngleFlat(float angle, float epsilon) {
    return std::abs(angle) < epsilon || std::abs(std::abs(angle) - 180) < epsilon;
}

QVector3D Utilities::ClosestPointOnLine(QVector3D vA, QVector3D vB, QVector3D vPoint) {
    // The clamp keeps the result on the segment: from x 0 to x 10, a point at x 15 gives 1.5, cut
    // to 1, hence vB.
    return vA + (vB - vA) * std::clamp(VectorExtensions::InverseLerp(vA, vB, vPoint), 0.f, 1.f);
}

QVector3D Utilities::GetRotatedAroundPosition(QVector3D toRotate, QVector3D centerPoint, QVector3D axis,
                                              float angle) {
    return centerPoint + QQuaternion::fromAxisAndAngle(axis, angle).rotatedVector(toRotate - centerPoint);
}

float VectorExtensions::InverseLerp(QVector3D a, QVector3D b, QVector3D value) {
    // Equal points would divide by a zero length.
    return a == b ? 0 : QVector3D::dotProduct(value - a, b - a) / (b - a).lengthSquared();
}

}  // namespace Jubolark::Utility
