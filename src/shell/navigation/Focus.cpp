#include "shell/navigation/Focus.h"

#include <QAccessible>
#include <QPointer>
#include <QQuickWindow>

#include "platform/scene/Input.h"
#include "platform/widgets/ListKeys.h"
#include "shell/navigation/Layer.h"

namespace Focus {

namespace {

/// More than any window of ours holds, against a chain that would not come round.
constexpr int StepLimit = 100000;
/// Less than a pixel: a control that a layout rounds out of its frame is still drawn whole.
constexpr qreal Slack = 0.5;

/// Where the last screen's focus began, so that a step coming later knows whether the player has moved since.
QPointer<QQuickItem> landed;

/// Lays out what has changed within the item since the last frame, so that its controls stand where they will
/// be drawn: a screen or a step just shown is laid out only at the next frame.
void Settle(QQuickItem* item) {
    item->ensurePolished();
    for (QQuickItem* child : item->childItems())
        if (child->isVisible()) Settle(child);
}

/// Where the item lies in the window: its own frame, which a text field's drawn text does not fill.
QRectF Frame(const QQuickItem* item) {
    return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
}

/// Every control of the scope, in Tab order.
QList<QQuickItem*> Controls(QQuickItem* scope) {
    QList<QQuickItem*> controls;
    QQuickItem* const first = Next(scope, nullptr);
    for (QQuickItem* item = first; item && controls.size() < StepLimit;) {
        controls << item;
        if ((item = Next(scope, item)) == first) break;
    }
    return controls;
}

/// The marks that an item or any item around it within the scope carries.
bool IsMarked(const QQuickItem* item, const QQuickItem* scope, bool (FocusOrder::*mark)() const) {
    for (; item; item = item->parentItem()) {
        if (const FocusOrder* order = FocusOrder::Of(item); order && (order->*mark)()) return true;
        if (item == scope) break;
    }
    return false;
}

/// As a reader goes: a line above another first, then from left to right along a line.
bool ReadsBefore(const QQuickItem* one, const QQuickItem* other) {
    const QRectF a = Frame(one), b = Frame(other);
    if (a.bottom() <= b.top() + Slack) return true;
    if (b.bottom() <= a.top() + Slack) return false;
    return a.left() < b.left();
}

/// Whether a reader hears the item as a heading.
bool IsHeading(const QQuickItem* item) {
    for (const QObject* child : item->children())
        if (child->inherits("QQuickAccessibleAttached"))
            return child->property("role").toInt() == QAccessible::Heading &&
                   !child->property("ignored").toBool();
    return false;
}

/// The heading of the scope that a reader meets first on view, as a screen's title.
QQuickItem* Title(QQuickItem* scope) {
    QQuickItem* title = nullptr;
    const std::function<void(QQuickItem*)> visit = [&](QQuickItem* item) {
        for (QQuickItem* child : item->childItems()) {
            if (!child->isVisible()) continue;
            if (IsHeading(child) && IsOnView(child) && (!title || ReadsBefore(child, title))) title = child;
            visit(child);
        }
    };
    visit(scope);
    return title;
}

}  // namespace

bool IsInside(const QQuickItem* item, const QQuickItem* scope) {
    return item && scope && (item == scope || scope->isAncestorOf(item));
}

bool IsReachable(const QQuickItem* item) {
    return item && item->window() && item->isVisible() && item->isEnabled();
}

bool IsOnView(const QQuickItem* item) {
    if (!IsReachable(item)) return false;
    const QRectF bounds = Frame(item).adjusted(Slack, Slack, -Slack, -Slack);
    for (const QQuickItem* around = item->parentItem(); around; around = around->parentItem())
        if (around->clip() && !Frame(around).contains(bounds)) return false;
    return QRectF(QPointF(), item->window()->size()).contains(bounds);
}

QQuickItem* Next(QQuickItem* scope, QQuickItem* from, bool forward) {
    if (!IsReachable(scope)) return nullptr;
    // The window's Tab chain is a ring over every control; the scope's controls are the part of it inside.
    QQuickItem* item = IsInside(from, scope) ? from : scope;
    QQuickItem* firstOutside = nullptr;
    for (int step = 0; step < StepLimit && (item = ListKeys::Step(item, forward)); ++step) {
        if (item != scope && IsInside(item, scope)) return item;
        if (item == from || item == firstOutside) return nullptr;
        if (!firstOutside) firstOutside = item;
    }
    return nullptr;
}

QQuickItem* First(QQuickItem* scope) {
    if (!IsReachable(scope)) return nullptr;
    // What lies around the scope may have moved it, as the page that a step replaces.
    Settle(scope->window()->contentItem());
    QQuickItem* first = nullptr;
    for (QQuickItem* control : Controls(scope)) {
        if (!IsOnView(control)) continue;
        if (IsMarked(control, scope, &FocusOrder::IsFirst)) return control;
        if (IsMarked(control, scope, &FocusOrder::Leaves)) continue;
        if (!first || ReadsBefore(control, first)) first = control;
    }
    return first;
}

bool OnFirst(QQuickItem* scope) {
    QQuickItem* first = First(scope);
    if (first) first->forceActiveFocus(Qt::TabFocusReason);
    return first;
}

void OnScreen(QQuickItem* screen) {
    QQuickItem* begin = First(screen);
    // Nothing to begin with, as on a screen of figures or one that waits: the title, where a reader begins
    // reading, else the screen itself holds the focus, and the player's Tab goes on from there.
    QQuickItem* holder = begin ? begin : Title(screen);
    landed = holder ? holder : screen;
    landed->forceActiveFocus(begin ? Qt::TabFocusReason : Qt::OtherFocusReason);
}

bool IsControlOnView(const QQuickItem* item) {
    return item && item->activeFocusOnTab() && IsOnView(item);
}

bool IsOnControl(const QQuickWindow* window) {
    return window && IsControlOnView(window->activeFocusItem());
}

}  // namespace Focus

FocusOrder::FocusOrder(QObject* attachee) : QObject(attachee), item(qobject_cast<QQuickItem*>(attachee)) {}

const FocusOrder* FocusOrder::Of(const QQuickItem* item) {
    return qobject_cast<const FocusOrder*>(qmlAttachedPropertiesObject<FocusOrder>(item, false));
}

void FocusOrder::SetStep(bool value) {
    if (std::exchange(step, value) == value || !item) return;
    // Shown in place of another, or made anew, as a map once it has come.
    if (value) {
        connect(item, &QQuickItem::visibleChanged, this, &FocusOrder::StepShown);
        connect(item, &QQuickItem::windowChanged, this, &FocusOrder::StepShown);
    } else {
        disconnect(item, nullptr, this, nullptr);
    }
}

void FocusOrder::StepShown() {
    QQuickWindow* window = item->window();
    if (!item->isVisible() || !window) return;
    const LayerStack* layers = LayerStack::Of(window);
    const Layer* top = layers ? layers->Top() : nullptr;
    const QQuickItem* focused = window->activeFocusItem();
    if (top) {
        // A step of the layer that held the keys already: not one shown with the layer as it opens.
        if (!Focus::IsInside(item, top->Item()) || !Focus::IsInside(focused, top->Item())) return;
    } else {
        // A step of the screen, while the player still is where the screen began, or was left on a way out
        // by what went.
        const bool hasMoved = focused != Focus::landed && Focus::IsOnControl(window) &&
                              !Focus::IsMarked(focused, nullptr, &FocusOrder::Leaves);
        if (!Input::Get().IsKeyboardInUse() || hasMoved) return;
    }
    // Once the step that it replaces has gone.
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (item->isVisible()) Focus::OnFirst(item);
        },
        Qt::QueuedConnection);
}
