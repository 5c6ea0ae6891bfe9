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

/// A row is drawn from a picture of itself, redrawn only when it changes: a card of a dozen pictures, texts
/// and shapes then costs a frame one picture. A row whose `live` is true, as a playing clip, is drawn as it
/// is.
void Flatten(QQuickItem* row) {
    const bool flat = !row->property("live").toBool();
    auto* layer = qvariant_cast<QObject*>(row->property("layer"));
    if (layer && layer->property("enabled").toBool() != flat) layer->setProperty("enabled", flat);
}

bool IsOnView(const QQuickItem* item, const QRectF& onView) {
    return item->y() <= onView.bottom() && item->y() + item->height() >= onView.top();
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
    if (!list) {
        for (QQuickItem* child : target->childItems()) SetCulled(child, !IsOnView(child, onView));
        return;
    }
    // The list's far rows are not built, and its rows not built draw nothing.
    for (SceneObject* row : list->KeepNear(onView)) {
        SetCulled(row, !IsOnView(row, onView));
        Flatten(row);
    }
}
