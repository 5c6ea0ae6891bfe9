#pragma once

#include "platform/map/LatLng.h"
#include "platform/scene/FocusHandoff.h"
#include "platform/widgets/Image.h"

/// An upright icon pinned to a place. It shows the layout's own pin until it has a sprite.
class MapMarker : public Image {
    Q_OBJECT
    QML_ELEMENT
    /// Whether its middle lies within the map, where a tap reaches it: beyond, the map's edge hides it.
    Q_PROPERTY(bool onView READ IsOnView NOTIFY onViewChanged)

public:
    LatLng place;
    /// The point of the icon that lies on the place, from (0, 0) at its top left to (1, 1).
    QPointF anchor;

    bool IsOnView() const { return onView; }
    void SetOnView(bool value) {
        if (onView == value) return;
        if (!value) FocusHandoff::Leaving(this);
        onView = value;
        emit onViewChanged();
    }

signals:
    void onViewChanged();

private:
    bool onView = true;
};
