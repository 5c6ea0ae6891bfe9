#include "platform/widgets/Culler.h"

#include <QQuickWindow>

void Culler::itemChange(ItemChange change, const ItemChangeData& value) {
    QQuickItem::itemChange(change, value);
    if (change != ItemSceneChange) return;
    disconnect(eachFrame);
    // By then the layouts have placed everything, and the frame is still to be drawn.
    if (value.window) eachFrame = connect(value.window, &QQuickWindow::afterAnimating, this, &Culler::Cull);
}

void Culler::Cull() const {
    if (!target || !target->isVisible()) return;
    const QRectF onView = target->mapRectFromScene(QRectF({}, window()->size()));
    for (QQuickItem* child : target->childItems()) {
        const bool isOnView = child->y() <= onView.bottom() && child->y() + child->height() >= onView.top();
        child->setOpacity(isOnView ? 1 : 0);
    }
}
