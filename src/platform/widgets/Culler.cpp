#include "platform/widgets/Culler.h"

#include <QQuickWindow>

#include "platform/widgets/Label.h"
#include "platform/widgets/ListContainer.h"

namespace {

void SetCulled(QQuickItem* item, bool culled) {
    if ((item->opacity() == 0) == culled) return;
    item->setOpacity(culled ? 0 : 1);
    // The renderer visits even transparent glyphs at every frame, but not hidden ones.
    for (const Label* label : item->findChildren<Label*>())
        for (QQuickItem* glyphs : label->childItems())
            if (glyphs->inherits("QQuickText")) glyphs->setVisible(!culled);
}

}  // namespace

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
    if (list) list->KeepNear(onView);
    for (QQuickItem* child : target->childItems()) {
        const bool isOnView = child->y() <= onView.bottom() && child->y() + child->height() >= onView.top();
        SetCulled(child, !isOnView);
    }
}
