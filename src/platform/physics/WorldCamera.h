#pragma once

#include <QRectF>

#include "platform/physics/Ray.h"
#include "platform/physics/WorldObject.h"

/// A perspective camera that looks along its own z. Screen points have y upward.
class WorldCamera : public WorldObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Worlds are built in C++")

public:
    explicit WorldCamera(WorldObject* parent = nullptr);
    ~WorldCamera() override;

    /// The oldest active camera, or none.
    static WorldCamera* Main();

    QVector3D Direction() const { return Rotation().rotatedVector(Forward); }
    Ray ScreenPointToRay(QPointF point) const;
    QPointF WorldToScreenPoint(QVector3D point) const { return Project(point, pixelSize); }

    /// The vertical angle for a view of that size: a very narrow view sees higher rather than less wide.
    Q_INVOKABLE float fieldOfViewAt(QSizeF view) const;
    /// The rectangle, y downward, that an object's mesh covers in a view of that size.
    Q_INVOKABLE QRectF frameOf(WorldObject* object, QSizeF view) const;

    /// Vertical, in degrees.
    float fieldOfView = 60;
    QSizeF pixelSize{1080, 2160};

private:
    double FocalLength(QSizeF view) const;
    QPointF Project(QVector3D point, QSizeF view) const;
};
