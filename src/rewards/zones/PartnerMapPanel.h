/*
 * Fills in the shared zone map for one partner space, which must be current when the zones are
 * requested.
 */
#pragma once

#include "rewards/zones/ZoneMapPanel.h"

/// The map of the current partner space's reward zones.
class PartnerMapPanel : public ZoneMapPanel {
    Q_OBJECT
    QML_ELEMENT

public:
    // Without a current space, neither the base class nor `callback` is called.
    void OnShow(const Datas& datas, Callback callback) override;
    QString GetName() const override { return "PartnerMap"; }

protected:
    Request ZoneRequest() const override;
    QString BusyMessage() const override { return "Localisation en cours..."; }
    QRectF MapRect(const QRectF& placeholder) const override {
        // For a centred placeholder 600 high, the top is -300, so the map starts at 600 and is 400
        // high.
        return {0, placeholder.height(), placeholder.width(), MapHeight(placeholder)};
    }
    bool IsInHub() const override { return false; }
};
