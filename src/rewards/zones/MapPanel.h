/*
 * Fills in the shared zone map for the hub, with a request that names no space.
 */
#pragma once

#include "rewards/zones/ZoneMapPanel.h"

/// The map of every reward zone.
class MapPanel : public ZoneMapPanel {
    Q_OBJECT
    QML_ELEMENT

public:
    QString GetName() const override { return "Map"; }

protected:
    Request ZoneRequest() const override;
    QRectF MapRect(const QRectF& placeholder) const override;
    // Passed on with the activation event when a claim succeeds.
    bool IsInHub() const override { return true; }
};
