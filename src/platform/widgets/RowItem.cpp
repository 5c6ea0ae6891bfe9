#include "platform/widgets/RowItem.h"

#include <QQmlInfo>

#include "platform/video/VideoPlayer.h"
#include "platform/widgets/Label.h"

namespace {

/// What a row may reach past its bounds by, as a rounded size does.
constexpr double Tolerance = 1;

/// The first visible item below `item` that reaches outside `bounds`, in the coordinates of `row`. A clipping
/// item holds what is below it.
const QQuickItem* Outside(const QQuickItem* row, const QQuickItem* item, const QRectF& bounds) {
    for (const QQuickItem* child : item->childItems()) {
        if (!child->isVisible() || child->opacity() == 0) continue;
        const QRectF place = child->mapRectToItem(row, child->boundingRect());
        if (!place.isEmpty() && !bounds.contains(place)) return child;
        if (child->clip()) continue;
        if (const QQuickItem* found = Outside(row, child, bounds)) return found;
    }
    return nullptr;
}

}  // namespace

void RowItem::Cull(QQuickItem* item, bool culled) {
    if ((item->opacity() == 0) == culled) return;
    auto* row = qobject_cast<RowItem*>(item);
    if (row) row->culling = true;
    item->setOpacity(culled ? 0 : 1);
    if (row) row->culling = false;
    // The renderer visits even transparent glyphs at every frame, but not hidden ones.
    for (const Label* label : item->findChildren<Label*>())
        for (QQuickItem* glyphs : label->childItems())
            if (glyphs->inherits("QQuickText")) glyphs->setVisible(!culled);
}

void RowItem::CheckBounds() {
    const QRectF bounds = boundingRect().adjusted(-Tolerance, -Tolerance, Tolerance, Tolerance);
    if (const QQuickItem* outside = Outside(this, this, bounds))
        Warn(qPrintable(
            QStringLiteral("draws outside its bounds (%1 %2), which its picture of itself cuts off")
                .arg(outside->metaObject()->className(), outside->objectName())));
}

void RowItem::CheckClips() {
    const auto players = findChildren<VideoPlayer*>();
    const bool losesPlace = std::ranges::any_of(players, [](const VideoPlayer* player) {
        return (player->IsPlaying() || player->IsPrepared()) && !player->KeepsPlace();
    });
    if (losesPlace) Warn("is given back with an open clip that keeps no place");
}

void RowItem::itemChange(ItemChange change, const ItemChangeData& value) {
    Graphic::itemChange(change, value);
    if (change == ItemOpacityHasChanged && !culling) Warn("sets an opacity of its own, which its list uses");
}

void RowItem::Warn(const char* rule) {
    if (told.contains(rule)) return;
    told << rule;
    qmlWarning(this) << "The row " << objectName() << ' ' << rule;
}
