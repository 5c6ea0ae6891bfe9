#include "shell/navigation/CoveredWindowAccessible.h"

#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickWindow>

#include "shell/navigation/Layer.h"

namespace {

QAccessibleInterface* Factory(const QString&, QObject* object) {
    if (auto* window = qobject_cast<QQuickWindow*>(object)) return new CoveredWindowAccessible(window);
    return nullptr;
}

/// Qt's attached `Accessible` properties of the item, if it has them.
QObject* AccessibleOf(const QQuickItem* item) {
    for (QObject* child : item->children())
        if (child->inherits("QQuickAccessibleAttached")) return child;
    return nullptr;
}

/// Collects the accessible items below `parent`, looking through those that are not, and skipping what the
/// top layer covers. `watch` hears of every change that could alter what is found: children added or
/// removed, their drawing order, an item that comes to be read or ignored.
void Collect(QQuickItem* parent, const LayerStack* layers, TreeWatch& watch,
             QList<QPointer<QQuickItem>>& found) {
    QObject::connect(parent, &QQuickItem::childrenChanged, &watch, &TreeWatch::Changed);
    QList<QQuickItem*> children = parent->childItems();
    std::ranges::stable_sort(children, {}, &QQuickItem::z);
    for (QQuickItem* child : children) {
        QObject::connect(child, &QQuickItem::zChanged, &watch, &TreeWatch::Changed);
        if (layers && layers->IsCovered(child)) continue;
        // A reader meets the item itself, rather than only what lies below it, when it has its `Accessible`
        // properties and is not `Accessible.ignored` at this moment.
        QObject* accessible = AccessibleOf(child);
        if (accessible) QObject::connect(accessible, SIGNAL(ignoredChanged()), &watch, SLOT(Changed()));
        if (accessible && !accessible->property("ignored").toBool() &&
            QAccessible::queryAccessibleInterface(child))
            found << child;
        else
            Collect(child, layers, watch, found);
    }
}

/// The first node from `node` down that says it has the focus.
QAccessibleInterface* ToldFocused(QAccessibleInterface* node) {
    if (!node || node->state().invisible) return nullptr;
    if (node->state().focused) return node;
    for (int index = 0; index < node->childCount(); ++index)
        if (QAccessibleInterface* found = ToldFocused(node->child(index))) return found;
    return nullptr;
}

}  // namespace

void CoveredWindowAccessible::Install() {
    static const bool installed = (QAccessible::installFactory(Factory), true);
    Q_UNUSED(installed);
}

void CoveredWindowAccessible::Reread(QQuickWindow* window) {
    if (auto* tree = dynamic_cast<CoveredWindowAccessible*>(QAccessible::queryAccessibleInterface(window)))
        tree->Forget();
}

CoveredWindowAccessible::CoveredWindowAccessible(QQuickWindow* window) : QAccessibleObject(window) {}

QQuickWindow* CoveredWindowAccessible::Window() const {
    return static_cast<QQuickWindow*>(object());
}

QWindow* CoveredWindowAccessible::window() const {
    return Window();
}

const QList<QPointer<QQuickItem>>& CoveredWindowAccessible::Children() const {
    if (!children) {
        children.emplace();
        watch = std::make_unique<TreeWatch>([this] { Forget(); });
        if (Window()) Collect(Window()->contentItem(), LayerStack::Of(Window()), *watch, *children);
    }
    return *children;
}

void CoveredWindowAccessible::Forget() const {
    children.reset();
    // It may be telling of a change at this very moment.
    if (watch) watch.release()->deleteLater();
}

QAccessibleInterface* CoveredWindowAccessible::parent() const {
    return QAccessible::queryAccessibleInterface(qApp);
}

QAccessibleInterface* CoveredWindowAccessible::child(int index) const {
    const QList<QPointer<QQuickItem>>& children = Children();
    return index >= 0 && index < children.size() && children.at(index)
               ? QAccessible::queryAccessibleInterface(children.at(index))
               : nullptr;
}

int CoveredWindowAccessible::childCount() const {
    return static_cast<int>(Children().size());
}

int CoveredWindowAccessible::indexOfChild(const QAccessibleInterface* child) const {
    auto* item = child ? qobject_cast<QQuickItem*>(child->object()) : nullptr;
    return item ? static_cast<int>(Children().indexOf(item)) : -1;
}

QAccessibleInterface* CoveredWindowAccessible::childAt(int x, int y) const {
    const QList<QPointer<QQuickItem>>& children = Children();
    for (auto item = children.rbegin(); item != children.rend(); ++item)
        if (QAccessibleInterface* child = *item ? QAccessible::queryAccessibleInterface(*item) : nullptr;
            child && child->rect().contains(x, y))
            return child;
    return nullptr;
}

QAccessibleInterface* CoveredWindowAccessible::focusChild() const {
    // A layer that leaves the keys with a control beneath it (an open list and its field) tells where the
    // focus is itself.
    const LayerStack* layers = Window() ? LayerStack::Of(Window()) : nullptr;
    if (const QQuickItem* keys = Window() ? Window()->activeFocusItem() : nullptr;
        layers && keys && layers->IsCovered(keys))
        for (QQuickItem* item : Children())
            if (QAccessibleInterface* told =
                    item ? ToldFocused(QAccessible::queryAccessibleInterface(item)) : nullptr)
                return told;
    QObject* focused = Window() ? Window()->focusObject() : nullptr;
    QAccessibleInterface* child = focused ? QAccessible::queryAccessibleInterface(focused) : nullptr;
    if (!child || child == this || !child->focusChild()) return child;
    return child->focusChild();
}

QString CoveredWindowAccessible::text(QAccessible::Text type) const {
    return type == QAccessible::Name && Window() ? Window()->title() : QString();
}

QRect CoveredWindowAccessible::rect() const {
    return Window() ? Window()->geometry() : QRect();
}

QAccessible::Role CoveredWindowAccessible::role() const {
    return QAccessible::Window;
}

QAccessible::State CoveredWindowAccessible::state() const {
    QAccessible::State state;
    if (!Window() || !Window()->isVisible()) state.invisible = true;
    if (Window() && Window() == QGuiApplication::focusWindow()) state.active = true;
    return state;
}
