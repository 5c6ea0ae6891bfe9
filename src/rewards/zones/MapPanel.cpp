/*
 * Asks for the zones by user alone, and places the map from the canvas size.
 */
#include "rewards/zones/MapPanel.h"

#include "platform/scene/Input.h"
#include "shell/Screens.h"

ZoneMapPanel::Request MapPanel::ZoneRequest() const {
    return {"get-located", {{"appUUID", Config().appUUID}}};
}

QRectF MapPanel::MapRect(const QRectF& placeholder) const {
    const QSize screen = Input::Get().CanvasSize().toSize();
    // The top lies one and a half canvas heights down, in whole numbers: a height of 1001 gives
    // 1501.
    return QRectF(0, screen.height() * 3 / 2, screen.width(), MapHeight(placeholder));
}
