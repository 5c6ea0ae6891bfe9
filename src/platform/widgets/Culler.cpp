#include "platform/widgets/Culler.h"

#include <QQuickWindow>

#include "platform/widgets/ListContainer.h"
#include "platform/widgets/RowItem.h"

namespace {

/// A list's row is drawn from a picture of itself, redrawn only when it changes: a card of a dozen pictures,
/// texts and shapes then costs a frame one picture. A row whose `live` is true, as a playing clip, is drawn
/// as it is. A picture holds the row's pixels, so only the rows within a view of the view keep one. Drawing a
/// picture costs as much as drawing its row, so few are drawn at each frame, and none at the list's first
/// one: a screen shows first, then its rows are flattened.
constexpr int FlattenedPerFrame = 2;

QObject* LayerOf(const QQuickItem* item) {
    return qvariant_cast<QObject*>(item->property("layer"));
}

/// Returns whether it drew a picture. A row far from the view gives its picture back.
bool Flatten(QQuickItem* item, bool isNear, bool mayDraw) {
    auto* row = qobject_cast<RowItem*>(item);
    const bool flat = row && isNear && !row->IsLive();
    QObject* layer = LayerOf(item);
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
        // A hidden list keeps only the rows on view, and gives their pictures back.
        if (std::exchange(shown, false) && target && list) {
            list->KeepOnly(target->mapRectFromScene(QRectF({}, window()->size())));
            for (SceneObject* row : list->Rows()) Flatten(row, false, true);
        }
        return;
    }
    const QRectF onView = target->mapRectFromScene(QRectF({}, window()->size()));
    // The layouts of the rows flattened at the last frame have been run since.
    for (const QPointer<RowItem>& row : std::exchange(flattenedLast, {}))
        if (row && LayerOf(row)->property("enabled").toBool()) row->CheckBounds();
    // The list's far rows are not built, and its rows not built draw nothing.
    int flattened = std::exchange(shown, true) ? 0 : FlattenedPerFrame;
    const QRectF near = onView.adjusted(0, -onView.height(), 0, onView.height());
    for (SceneObject* row : list->KeepNear(onView)) {
        RowItem::Cull(row, !ListContainer::Overlaps(row, onView));
        if (!Flatten(row, ListContainer::Overlaps(row, near), flattened < FlattenedPerFrame)) continue;
        ++flattened;
        flattenedLast.emplace_back(qobject_cast<RowItem*>(row));
    }
}
