/*
 * Makes a new map each time the dialog opens, keeps it fitted to its holder, and drops it on
 * hiding.
 */
#include "rewards/zones/MapModal.h"

#include "platform/scene/Input.h"

void MapModal::OnShow(const Datas&, Callback callback) {
    // Drops any map left from an earlier opening, whose pointer the next line would overwrite.
    Dismiss();
    _map = rect->CreateMap(RectToScreenSpace(rect));
    OnMapReady();
    callback();
}

void MapModal::OnMapReady() {
    Location::Get().RequestPermission();
    _map->EnableMyLocation();
    // The map is the connection's context, so the handler goes with it and never touches a deleted
    // map.
    for (const auto resized : {&QQuickItem::widthChanged, &QQuickItem::heightChanged})
        connect(rect, resized, _map, [this, map = _map] { map->screenRect = RectToScreenSpace(rect); });
}

QRectF MapModal::RectToScreenSpace(const QQuickItem* transform) {
    const double pixels = Input::CanvasWidth / transform->window()->width();
    const QRectF frame = transform->mapRectToScene(transform->boundingRect());
    return {QPointF(std::ceil(frame.x() * pixels), std::ceil(frame.y() * pixels)), frame.size() * pixels};
}

void MapModal::Dismiss() {
    // The member is emptied first, so a second call finds no map to dismiss.
    if (_map) std::exchange(_map, nullptr)->Dismiss();
}
