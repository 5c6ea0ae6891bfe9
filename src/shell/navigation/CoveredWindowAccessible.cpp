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

/// Whether a screen reader meets the item itself, rather than only what lies below it: Qt's reading of an
/// item that has its `Accessible` properties, and is not `Accessible.ignored` at this moment.
bool IsAccessible(const QQuickItem* item) {
    for (const QObject* child : item->children())
        if (child->inherits("QQuickAccessibleAttached")) return !child->property("ignored").toBool();
    return false;
}

/// Collects the accessible items below `parent`, looking through those that are not, and skipping what the
/// top layer covers.
void Collect(const QQuickItem* parent, const LayerStack* layers, QList<QQuickItem*>& found) {
    QList<QQuickItem*> children = parent->childItems();
    std::ranges::stable_sort(children, {}, &QQuickItem::z);
    for (QQuickItem* child : children) {
        if (layers && layers->IsCovered(child)) continue;
        if (IsAccessible(child) && QAccessible::queryAccessibleInterface(child))
            found << child;
        else
            Collect(child, layers, found);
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

CoveredWindowAccessible::CoveredWindowAccessible(QQuickWindow* window) : QAccessibleObject(window) {}

QQuickWindow* CoveredWindowAccessible::Window() const {
    return static_cast<QQuickWindow*>(object());
}

QWindow* CoveredWindowAccessible::window() const {
    return Window();
}

QList<QQuickItem*> CoveredWindowAccessible::Children() const {
    QList<QQuickItem*> found;
    if (Window()) Collect(Window()->contentItem(), LayerStack::Of(Window()), found);
    return found;
}

QAccessibleInterface* CoveredWindowAccessible::parent() const {
    return QAccessible::queryAccessibleInterface(qApp);
}

QAccessibleInterface* CoveredWindowAccessible::child(int index) const {
    const QList<QQuickItem*> children = Children();
    return index >= 0 && index < children.size() ? QAccessible::queryAccessibleInterface(children.at(index))
                                                 : nullptr;
}

int CoveredWindowAccessible::childCount() const {
    return static_cast<int>(Children().size());
}

int CoveredWindowAccessible::indexOfChild(const QAccessibleInterface* child) const {
    return child ? static_cast<int>(Children().indexOf(qobject_cast<QQuickItem*>(child->object()))) : -1;
}

QAccessibleInterface* CoveredWindowAccessible::childAt(int x, int y) const {
    const QList<QQuickItem*> children = Children();
    for (auto item = children.rbegin(); item != children.rend(); ++item)
        if (QAccessibleInterface* child = QAccessible::queryAccessibleInterface(*item);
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
            if (QAccessibleInterface* told = ToldFocused(QAccessible::queryAccessibleInterface(item)))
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
