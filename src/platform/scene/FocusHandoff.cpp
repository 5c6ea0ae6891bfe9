#include "platform/scene/FocusHandoff.h"

#include <QQuickItem>
#include <QQuickWindow>

namespace {

bool IsDrawn(const QQuickItem* item) {
    return item->isVisible() && item->opacity() > 0;
}

/// The first (or last) Tab stop within the item, in Tab order.
QQuickItem* StopWithin(QQuickItem* item, bool last) {
    if (!IsDrawn(item)) return nullptr;
    QList<QQuickItem*> children = item->childItems();
    if (last) std::ranges::reverse(children);
    if (!last && FocusHandoff::IsStop(item)) return item;
    for (QQuickItem* child : children)
        if (QQuickItem* found = StopWithin(child, last)) return found;
    return last && FocusHandoff::IsStop(item) ? item : nullptr;
}

/// The nearest Tab stop of what goes, as its parents hold them: in the next sibling that has one (a list's
/// next row), else in the nearest one before it.
QQuickItem* Neighbour(QQuickItem* going) {
    for (QQuickItem *inner = going, *around = going->parentItem(); around;
         inner = around, around = around->parentItem()) {
        const QList<QQuickItem*> siblings = around->childItems();
        const qsizetype place = siblings.indexOf(inner);
        for (qsizetype index = place + 1; index < siblings.size(); ++index)
            if (QQuickItem* found = StopWithin(siblings[index], false)) return found;
        // A stop that holds others, as a list's row, is taken whole.
        for (qsizetype index = place - 1; index >= 0; --index)
            if (QQuickItem* found = FocusHandoff::IsStop(siblings[index]) && IsDrawn(siblings[index])
                                        ? siblings[index]
                                        : StopWithin(siblings[index], true))
                return found;
    }
    return nullptr;
}

}  // namespace

bool FocusHandoff::IsStop(const QQuickItem* item) {
    return item->activeFocusOnTab() && item->isVisible() && item->isEnabled();
}

QQuickItem* FocusHandoff::FirstStopIn(QQuickItem* item) {
    return StopWithin(item, false);
}

void FocusHandoff::Leaving(QQuickItem* going) {
    const QQuickWindow* window = going->window();
    const QQuickItem* focus = window ? window->activeFocusItem() : nullptr;
    if (!focus || (focus != going && !going->isAncestorOf(focus))) return;
    // Before the change: Qt keeps an item that holds the focus in the Tab chain.
    ToNeighbour(going);
}

bool FocusHandoff::ToNeighbour(QQuickItem* item) {
    QQuickItem* neighbour = Neighbour(item);
    if (neighbour) neighbour->forceActiveFocus(Qt::TabFocusReason);
    return neighbour;
}
