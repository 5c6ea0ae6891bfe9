/*
 * Moves the keyboard's focus on Tab and Shift+Tab so that a whole list counts as one stop. An
 * event filter on the window sees the key before the focused item does and asks `Step` for the
 * target, which walks Qt's focus chain and passes over the other rows of the list it starts in.
 * The filter takes the key only when that target differs from Qt's own next item.
 */
#include "platform/widgets/ListKeys.h"

#include <QKeyEvent>
#include <QQuickWindow>

#include "platform/widgets/ListContainer.h"
#include "platform/widgets/RowItem.h"

namespace {

/// More than the Tab stops of the rows that a list holds built.
constexpr int StepLimit = 5000;

}  // namespace

void ListKeys::Attach(QQuickWindow* window) {
    // A second filter on the same window is never added; the window, as parent, owns the one
    // created here.
    if (!window->findChild<ListKeys*>(QString(), Qt::FindDirectChildrenOnly)) new ListKeys(window);
}

ListKeys::ListKeys(QQuickWindow* window) : QObject(window), window(window) {
    window->installEventFilter(this);
}

QQuickItem* ListKeys::Step(QQuickItem* from, bool forward) {
    const RowItem* fromRow = RowItem::Around(from);
    const ListContainer* fromList = ListContainer::Of(fromRow);
    QQuickItem* item = from;
    for (int step = 0; step < StepLimit; ++step) {
        item = item->nextItemInFocusChain(forward);
        // Back at the start, the chain holds no other stop, so the focus stays where it is.
        if (!item || item == from) return item;
        const RowItem* row = RowItem::Around(item);
        ListContainer* list = ListContainer::Of(row);
        if (!list) return item;
        // The list's other rows are no Tab stops: on past them, out of the list.
        if (list == fromList) {
            // The row's own controls remain stops, so Tab visits them before it leaves the list.
            if (row == fromRow) return item;
            continue;
        }
        // Going backwards, the chain reaches a list at its end, so the item found is swapped for
        // the list's entry row.
        if (QQuickItem* entry = list->EntryStop()) return entry;
        return item;
    }
    return nullptr;
}

bool ListKeys::eventFilter(QObject* watched, QEvent* event) {
    if (watched != window || event->type() != QEvent::KeyPress) return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() != Qt::Key_Tab && key->key() != Qt::Key_Backtab) return false;
    if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) return false;
    QQuickItem* focused = window->activeFocusItem();
    if (!focused) return false;
    const bool forward = key->key() == Qt::Key_Tab && !key->modifiers().testFlag(Qt::ShiftModifier);
    QQuickItem* next = Step(focused, forward);
    // Where no list is crossed, Qt's own Tab.
    if (!next || next == focused->nextItemInFocusChain(forward)) return false;
    next->forceActiveFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}
