#include "shell/navigation/Layer.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QQuickWindow>

#include "shell/navigation/CoveredWindowAccessible.h"
#include "shell/navigation/Focus.h"

namespace {

/// The children in the order they are drawn: by `z`, then as they come.
QList<QQuickItem*> InDrawingOrder(const QQuickItem* parent) {
    QList<QQuickItem*> children = parent->childItems();
    std::ranges::stable_sort(children, {}, &QQuickItem::z);
    return children;
}

/// Whether `upper` is drawn after `lower`, over it where they meet.
bool IsDrawnAbove(const QQuickItem* upper, const QQuickItem* lower) {
    if (upper->isAncestorOf(lower)) return false;
    if (lower->isAncestorOf(upper)) return true;
    // Below their nearest common ancestor, the two branches that hold them.
    const QQuickItem* upperBranch = upper;
    for (; upperBranch->parentItem(); upperBranch = upperBranch->parentItem()) {
        const QQuickItem* parent = upperBranch->parentItem();
        if (parent != lower && !parent->isAncestorOf(lower)) continue;
        const QQuickItem* lowerBranch = lower;
        while (lowerBranch->parentItem() != parent) lowerBranch = lowerBranch->parentItem();
        const QList<QQuickItem*> order = InDrawingOrder(parent);
        return order.indexOf(upperBranch) > order.indexOf(lowerBranch);
    }
    return false;
}

void Announce(QObject* object, QAccessible::Event type) {
    QAccessibleEvent event(object, type);
    QAccessible::updateAccessibility(&event);
}

}  // namespace

Layer::Layer(QObject* attachee) : QObject(attachee), item(qobject_cast<QQuickItem*>(attachee)) {
    if (!item) return;
    connect(item, &QQuickItem::visibleChanged, this, &Layer::Update);
    // A layout switches drawing and input one after the other: the layer opens once it takes input too.
    connect(item, &QQuickItem::enabledChanged, this, &Layer::Update);
    connect(item, &QQuickItem::windowChanged, this, &Layer::Update);
    // Half destroyed already: the stack only forgets it.
    connect(item, &QObject::destroyed, this, [this] {
        if (LayerStack* stack = window ? LayerStack::Of(window) : nullptr) stack->Drop(this);
        item = nullptr;
        shown = false;
    });
}

void Layer::SetOpen(bool value) {
    if (std::exchange(open, value) == value) return;
    emit openChanged();
    Update();
}

void Layer::Update() {
    const bool now = item && open && item->isVisible() && item->isEnabled() && item->window();
    if (now == shown) return;
    shown = now;
    if (now) window = item->window();
    LayerStack* stack = window ? LayerStack::Of(window) : nullptr;
    if (!stack) return;
    if (now) {
        stack->Opened(this);
        // A reader tells an alert as it comes on view.
        if (alert) {
            Announce(item, QAccessible::Alert);
        }
    } else {
        stack->Closed(this);
    }
}

void LayerStack::Attach(QQuickWindow* window) {
    CoveredWindowAccessible::Install();
    if (!Of(window)) new LayerStack(window);
}

LayerStack::LayerStack(QQuickWindow* window) : QObject(window), window(window) {
    window->installEventFilter(this);
}

LayerStack* LayerStack::Of(const QQuickWindow* window) {
    return window ? window->findChild<LayerStack*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

Layer* LayerStack::Top() const {
    Layer* top = nullptr;
    for (const Open& open : layers)
        if (open.layer && open.layer->IsShown() && (!top || IsDrawnAbove(open.layer->Item(), top->Item())))
            top = open.layer;
    return top;
}

bool LayerStack::IsCovered(const QQuickItem* item) const {
    const Layer* top = Top();
    return top && !Focus::IsInside(item, top->Item()) && !item->isAncestorOf(top->Item()) &&
           IsDrawnAbove(top->Item(), item);
}

void LayerStack::Opened(Layer* layer) {
    Forget();
    if (std::ranges::any_of(layers, [&](const Open& open) { return open.layer == layer; })) return;
    layers.push_back({layer, window->activeFocusItem()});
    if (Top() == layer) FocusInto(*layer);
    // What opened it may fill it right after, as a modal its pages: begin again on what has come, unless the
    // player is already on something else than a way out.
    QMetaObject::invokeMethod(
        this,
        [this, opened = QPointer(layer)] {
            QQuickItem* focused = window->activeFocusItem();
            if (!opened || Top() != opened || !HoldsKeys(*opened, focused) || opened->KeysTo()) return;
            const FocusOrder* order = focused ? FocusOrder::Of(focused) : nullptr;
            if (!order || !order->Leaves()) return;
            if (QQuickItem* first = Focus::First(opened->Item())) first->forceActiveFocus(Qt::TabFocusReason);
        },
        Qt::QueuedConnection);
    CoveredWindowAccessible::Reread(window);
    Announce(window, QAccessible::ObjectReorder);
}

void LayerStack::Closed(Layer* layer) {
    Forget();
    const auto open = std::ranges::find(layers, layer, [](const Open& one) { return one.layer.data(); });
    if (open == layers.end()) return;
    const QPointer<QQuickItem> opener = open->opener;
    layers.erase(open);
    // A layer opened from this one gives the focus back along the way this one came, whichever closes first.
    for (Open& other : layers)
        if (Focus::IsInside(other.opener, layer->Item())) other.opener = opener;
    CoveredWindowAccessible::Reread(window);
    Announce(window, QAccessible::ObjectReorder);
    Layer* top = Top();
    if (top && IsDrawnAbove(top->Item(), layer->Item())) return;  // It was not the one on top.
    // An opener that is no control, as the window itself before any key, would leave a reader hearing
    // nothing.
    if (Focus::IsControlOnView(opener) && (!top || HoldsKeys(*top, opener)))
        opener->forceActiveFocus(Qt::OtherFocusReason);
    else if (top)
        FocusInto(*top);
    else if (QQuickItem* current = screen ? screen.data() : window->contentItem();
             !Focus::IsOnControl(window) || !Focus::IsInside(window->activeFocusItem(), current))
        // Its opener gone, and the focus left on none or handed to the bars as its own controls went.
        Focus::OnScreen(current);
}

void LayerStack::SetScreen(QQuickItem* current) {
    screen = current;
}

bool LayerStack::HoldsKeys(const Layer& top, const QQuickItem* focused) const {
    return Focus::IsInside(focused, top.Item()) || Focus::IsInside(focused, top.KeysTo());
}

void LayerStack::FocusInto(Layer& layer) {
    if (HoldsKeys(layer, window->activeFocusItem())) return;
    if (layer.KeysTo())
        layer.KeysTo()->forceActiveFocus(Qt::OtherFocusReason);
    else if (!Focus::OnFirst(layer.Item())) {
        // Nothing to begin with but a way out: the way out, rather than no control at all.
        QQuickItem* any = Focus::Next(layer.Item(), nullptr);
        (any ? any : layer.Item())->forceActiveFocus(Qt::OtherFocusReason);
    }
}

void LayerStack::Drop(Layer* layer) {
    std::erase_if(layers, [&](const Open& open) { return !open.layer || open.layer == layer; });
    CoveredWindowAccessible::Reread(window);
}

void LayerStack::Forget() {
    std::erase_if(layers, [](const Open& open) { return !open.layer; });
}

bool LayerStack::eventFilter(QObject*, QEvent* event) {
    if (event->type() != QEvent::KeyPress) return false;
    Layer* top = Top();
    if (!top) return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    QQuickItem* focused = window->activeFocusItem();
    switch (key->key()) {
        case Qt::Key_Tab:
        case Qt::Key_Backtab: {
            if (top->KeysTo()) return true;  // An open list is one stop: its field keeps the keys.
            const bool forward = key->key() == Qt::Key_Tab && !key->modifiers().testFlag(Qt::ShiftModifier);
            if (QQuickItem* next = Focus::Next(top->Item(), focused, forward))
                next->forceActiveFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return true;
        }
        case Qt::Key_Escape:
        case Qt::Key_Back:
            if (!top->ClosesOnEscape()) return false;  // The app's own answer, as over any screen.
            emit top->escaped();
            return true;
        default:
            if (HoldsKeys(*top, focused)) return false;
            FocusInto(*top);
            return true;
    }
}
