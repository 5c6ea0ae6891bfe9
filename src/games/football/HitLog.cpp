/*
 * Turns each press into window coordinates, walks the item tree depth first and logs the first
 * name found there.
 */
#include "games/football/HitLog.h"

#include "platform/scene/Input.h"

namespace {

QString NameAt(const QQuickItem* item, QPointF windowPoint) {
    if (!item->isVisible()) return {};
    const QList<QQuickItem*> children = item->childItems();
    // Backwards, since later siblings are drawn over earlier ones of equal z; an unnamed item
    // gives an empty name, and the search goes on behind it.
    for (auto child = children.rbegin(); child != children.rend(); ++child)
        if (const QString name = NameAt(*child, windowPoint); !name.isEmpty()) return name;
    return item->contains(item->mapFromScene(windowPoint)) ? item->objectName() : QString();
}

}  // namespace

HitLog::HitLog(QQuickItem* scene) : QObject(scene) {
    Input::Get().OnPointerDown.Subscribe(
        this, [scene](QPointF point) { Log::Info(NameAt(scene, Input::Get().ToWindow(point))); });
}
