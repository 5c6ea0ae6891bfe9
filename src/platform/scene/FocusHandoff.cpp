#include "platform/scene/FocusHandoff.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <vector>

namespace {

/// The Tab stops of the window in Tab order, apart from those within `going`, split at its place.
struct Stops {
    std::vector<QQuickItem*> before, after;
    bool passed = false;

    void Collect(QQuickItem* item, const QQuickItem* going) {
        if (item == going) {
            passed = true;
            return;
        }
        if (!item->isVisible()) return;
        if (FocusHandoff::IsStop(item)) (passed ? after : before).push_back(item);
        for (QQuickItem* child : item->childItems()) Collect(child, going);
    }
};

QQuickItem* Neighbour(QQuickWindow* window, const QQuickItem* going) {
    Stops stops;
    stops.Collect(window->contentItem(), going);
    for (const QQuickItem* around = going->parentItem(); around; around = around->parentItem()) {
        const auto within = [around](const QQuickItem* stop) { return around->isAncestorOf(stop); };
        if (const auto next = std::ranges::find_if(stops.after, within); next != stops.after.end())
            return *next;
        if (const auto last = std::ranges::find_if(stops.before.rbegin(), stops.before.rend(), within);
            last != stops.before.rend())
            return *last;
    }
    return nullptr;
}

}  // namespace

bool FocusHandoff::IsStop(const QQuickItem* item) {
    return item->activeFocusOnTab() && item->isVisible() && item->isEnabled();
}

void FocusHandoff::Leaving(QQuickItem* going) {
    QQuickWindow* window = going->window();
    QQuickItem* focus = window ? window->activeFocusItem() : nullptr;
    if (!focus || (focus != going && !going->isAncestorOf(focus))) return;
    // Before the change: Qt keeps an item that holds the focus in the Tab chain.
    if (QQuickItem* neighbour = Neighbour(window, going)) neighbour->forceActiveFocus(Qt::TabFocusReason);
}
