#pragma once

#include "platform/map/MapView.h"

/// The rectangle of a layout that a map covers. Its look is `MapPlaceholder.qml`.
class MapHolder : public SceneObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlComponent* mapTemplate MEMBER mapTemplate REQUIRED)

public:
    /// A new map, ready for use, on the tiles of the current environment.
    MapView* CreateMap(const QRectF& screenRect);
    /// Its own rectangle in screen pixels, around its middle.
    QRectF LocalRect() const;

private:
    QQmlComponent* mapTemplate = nullptr;
};
