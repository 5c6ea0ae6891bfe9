/*
 * Spawns maps from the layout's template and measures the holder in canvas pixels.
 */
#include "rewards/zones/MapHolder.h"

#include "platform/scene/Input.h"
#include "shell/MainManager.h"

MapView* MapHolder::CreateMap(const QRectF& screenRect) {
    auto* map = Spawn<MapView>(mapTemplate);
    map->Show(MapSettings::Load(QUrl(MainManager::Instance()->Endpoints().HTTP_ENDPOINT)), screenRect);
    return map;
}

QRectF MapHolder::LocalRect() const {
    // With a canvas 1000 wide and a window 400 wide, an item 200 wide measures 500, and centring
    // puts it from -250 to 250.
    QRectF local({}, size() * Input::CanvasWidth / window()->width());
    local.moveCenter({});
    return local;
}
