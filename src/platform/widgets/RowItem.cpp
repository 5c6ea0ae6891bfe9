#include "platform/widgets/RowItem.h"

#include <QKeyEvent>
#include <QQmlInfo>

#include "platform/video/VideoPlayer.h"
#include "platform/widgets/Button.h"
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

/// The texts that the row tells, as they lie in it: the labels that no button inside tells and that take no
/// tap.
void CollectTold(const QQuickItem* item, std::vector<const Label*>& found) {
    for (const QQuickItem* child : item->childItems()) {
        if (!child->isVisible() || qobject_cast<const Button*>(child)) continue;
        if (const auto* label = qobject_cast<const Label*>(child);
            label && label->IsTold() && !label->Teller())
            found.push_back(label);
        CollectTold(child, found);
    }
}

}  // namespace

RowItem* RowItem::Around(const QQuickItem* item) {
    for (auto* above = const_cast<QQuickItem*>(item); above; above = above->parentItem())
        if (auto* row = qobject_cast<RowItem*>(above)) return row;
    return nullptr;
}

QString RowItem::HeardName() const {
    if (!heard.isEmpty()) return heard;
    std::vector<const Label*> labels;
    CollectTold(this, labels);
    const auto place = [this](const Label* label) {
        const QPointF at = label->mapToItem(this, QPointF());
        return std::pair{at.y(), at.x()};
    };
    std::ranges::stable_sort(labels, {}, place);
    QStringList texts;
    for (const Label* label : labels)
        if (QString text = label->HeardText().trimmed(); !text.isEmpty()) texts << text;
    return texts.join(", ");
}

void RowItem::Tell(const QQuickItem* built, QStringList parts) {
    parts.removeAll(QString());
    if (auto* row = const_cast<RowItem*>(qobject_cast<const RowItem*>(built))) row->heard = parts.join(", ");
}

void RowItem::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    const bool activates = key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space;
    // A row that is one card does what a tap on it does.
    if (auto* card = qobject_cast<Graphic*>(body.data());
        activates && hasActiveFocus() && card && card->TakesTaps()) {
        card->Click();
        return event->accept();
    }
    Graphic::keyPressEvent(event);
}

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
