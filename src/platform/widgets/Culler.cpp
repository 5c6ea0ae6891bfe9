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

/// A list's row is drawn from a picture of itself, redrawn only when it changes: a card of a dozen pictures,
/// texts and shapes then costs a frame one picture. A row whose `live` is true, as a playing clip, is drawn
/// as it is. A picture holds the row's pixels, so only the rows within a view of the view keep one. Drawing a
/// picture costs as much as drawing its row, so few are drawn at each frame, and none at the list's first
/// one: a screen shows first, then its rows are flattened.
constexpr int FlattenedPerFrame = 2;

/// Returns whether it drew a picture. A row far from the view gives its picture back.
bool Flatten(QQuickItem* row, bool isNear, bool mayDraw) {
    const bool flat = isNear && !row->property("live").toBool();
    auto* layer = qvariant_cast<QObject*>(row->property("layer"));
    if (!layer || layer->property("enabled").toBool() == flat || (flat && !mayDraw)) return false;
    layer->setProperty("enabled", flat);
    return flat;
}

}  // namespace

void Culler::itemChange(ItemChange change, const ItemChangeData& value) {
    QQuickItem::itemChange(change, value);
    if (change != ItemSceneChange) return;
    disconnect(eachFrame);
    // By then the layouts have placed everything, and the frame is still to be drawn.
    if (value.window) eachFrame = connect(value.window, &QQuickWindow::afterAnimating, this, &Culler::Cull);
}

void Culler::Cull() {
    if (!target || !list || !target->isVisible()) {
        shown = false;
        return;
    }
    const QRectF onView = target->mapRectFromScene(QRectF({}, window()->size()));
    // The list's far rows are not built, and its rows not built draw nothing.
    int flattened = std::exchange(shown, true) ? 0 : FlattenedPerFrame;
    const QRectF near = onView.adjusted(0, -onView.height(), 0, onView.height());
    for (SceneObject* row : list->KeepNear(onView)) {
        SetCulled(row, !ListContainer::Overlaps(row, onView));
        if (Flatten(row, ListContainer::Overlaps(row, near), flattened < FlattenedPerFrame)) ++flattened;
    }
}
