#pragma once

#include "rewards/zones/MapHolder.h"
#include "shell/navigation/Panel.h"

/// A dialog around a plain map that shows where the player is.
class MapModal : public Modal {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(MapHolder* rect MEMBER rect REQUIRED)

public:
    void OnShow(const Datas& datas, Callback callback) override;
    void OnHide() override { Dismiss(); }

    Q_INVOKABLE void OnBack() { Close(); }

    /// In screen pixels from the top left; the corner is raised to whole pixels.
    static QRectF RectToScreenSpace(const QQuickItem* transform);

private:
    void OnMapReady();
    void Dismiss();

    MapHolder* rect = nullptr;
    MapView* _map = nullptr;
};
