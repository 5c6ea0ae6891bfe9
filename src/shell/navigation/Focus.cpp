#include "shell/navigation/Focus.h"

#include <QQuickWindow>

namespace Focus {

namespace {

/// More than any window of ours holds, against a chain that would not come round.
constexpr int StepLimit = 100000;

}  // namespace

bool IsInside(const QQuickItem* item, const QQuickItem* scope) {
    return item && scope && (item == scope || scope->isAncestorOf(item));
}

bool IsReachable(const QQuickItem* item) {
    return item && item->window() && item->isVisible() && item->isEnabled();
}

QQuickItem* Next(QQuickItem* scope, QQuickItem* from, bool forward) {
    if (!IsReachable(scope)) return nullptr;
    // The window's Tab chain is a ring over every control; the scope's controls are the part of it inside.
    QQuickItem* item = IsInside(from, scope) ? from : scope;
    QQuickItem* firstOutside = nullptr;
    for (int step = 0; step < StepLimit && (item = item->nextItemInFocusChain(forward)); ++step) {
        if (item != scope && IsInside(item, scope)) return item;
        if (item == from || item == firstOutside) return nullptr;
        if (!firstOutside) firstOutside = item;
    }
    return nullptr;
}

QQuickItem* First(QQuickItem* scope) {
    QQuickItem* first = Next(scope, nullptr);
    for (QQuickItem* item = first; item; item = Next(scope, item)) {
        if (item->inherits("QQuickTextInput") || item->inherits("QQuickTextEdit")) return item;
        if (Next(scope, item) == first) break;
    }
    return first;
}

bool OnFirst(QQuickItem* scope) {
    QQuickItem* first = First(scope);
    if (first) first->forceActiveFocus(Qt::TabFocusReason);
    return first;
}

}  // namespace Focus
