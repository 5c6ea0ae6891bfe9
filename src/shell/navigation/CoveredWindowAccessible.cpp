#include "shell/navigation/CoveredWindowAccessible.h"

#include <QtQml/qqml.h>
#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickWindow>

#include "shell/navigation/Layer.h"

namespace {

/// Qt's attached `Accessible` properties of the item, if it has them.
QObject* AccessibleOf(const QQuickItem* item) {
    for (QObject* child : item->children())
        if (child->inherits("QQuickAccessibleAttached")) return child;
    return nullptr;
}

/// Whether a reader meets the item itself, rather than only what lies below it: it has its `Accessible`
/// properties and is not `Accessible.ignored` at this moment. Qt's items find their parent the same way.
bool IsRead(const QQuickItem* item) {
    const QObject* accessible = AccessibleOf(item);
    return accessible && !accessible->property("ignored").toBool();
}

/// The items that have been branches covered by a layer (`CoveredBranch`).
QSet<const QObject*>& Branches() {
    static QSet<const QObject*> branches;
    return branches;
}

void Collect(QQuickItem* parent, const LayerStack* layers, TreeWatch* watch,
             QList<QPointer<QQuickItem>>& found);

/// A branch of the window's items that the top layer covers, as a reader meets it: one node that is not on
/// view, and holds the accessible items of the branch. Qt's items walk up to it as their parent, so a reader
/// that walks up from one of them finds it among its parent's children, and the window lists the branch.
class CoveredBranch : public QAccessibleObject {
public:
    explicit CoveredBranch(QQuickItem* item) : QAccessibleObject(item) {}

    QAccessibleInterface* parent() const override {
        QQuickItem* item = Item();
        const QQuickItem* root = item->window() ? item->window()->contentItem() : nullptr;
        for (QQuickItem* above = item->parentItem(); above && above != root; above = above->parentItem())
            if (IsRead(above)) return QAccessible::queryAccessibleInterface(above);
        return item->window() ? QAccessible::queryAccessibleInterface(item->window()) : nullptr;
    }
    QAccessibleInterface* child(int index) const override {
        const QList<QPointer<QQuickItem>> children = Children();
        return index >= 0 && index < children.size() && children.at(index)
                   ? QAccessible::queryAccessibleInterface(children.at(index))
                   : nullptr;
    }
    int childCount() const override { return static_cast<int>(Children().size()); }
    int indexOfChild(const QAccessibleInterface* child) const override {
        auto* item = child ? qobject_cast<QQuickItem*>(child->object()) : nullptr;
        return item ? static_cast<int>(Children().indexOf(item)) : -1;
    }
    QString text(QAccessible::Text) const override { return {}; }
    QRect rect() const override {
        const QQuickItem* item = Item();
        if (!item->window()) return {};
        const QRectF box = item->mapRectToScene(item->boundingRect());
        return QRect(item->window()->mapToGlobal(box.topLeft().toPoint()), box.size().toSize());
    }
    QAccessible::Role role() const override { return QAccessible::Grouping; }
    QAccessible::State state() const override {
        QAccessible::State state;
        state.invisible = true;
        return state;
    }

private:
    QQuickItem* Item() const { return static_cast<QQuickItem*>(object()); }
    QList<QPointer<QQuickItem>> Children() const {
        QList<QPointer<QQuickItem>> found;
        Collect(Item(), nullptr, nullptr, found);
        return found;
    }
};

QAccessibleInterface* Factory(const QString&, QObject* object) {
    if (auto* window = qobject_cast<QQuickWindow*>(object)) return new CoveredWindowAccessible(window);
    if (Branches().contains(object)) return new CoveredBranch(static_cast<QQuickItem*>(object));
    return nullptr;
}

/// The first item from `item` down that a reader meets.
const QQuickItem* FirstRead(const QQuickItem* item) {
    if (IsRead(item)) return item;
    for (const QQuickItem* child : item->childItems())
        if (const QQuickItem* found = FirstRead(child)) return found;
    return nullptr;
}

/// The branches that `layer` covers and that hold something to read, but are not read themselves: below each
/// item that holds the layer, the children drawn before the one that leads to it.
QList<QQuickItem*> CoveredBranches(const QQuickItem* layer) {
    QList<QQuickItem*> branches;
    const QQuickItem* root = layer->window() ? layer->window()->contentItem() : nullptr;
    for (const QQuickItem* towards = layer; towards != root && towards->parentItem();
         towards = towards->parentItem()) {
        QList<QQuickItem*> children = towards->parentItem()->childItems();
        std::ranges::stable_sort(children, {}, &QQuickItem::z);
        for (QQuickItem* child : children) {
            if (child == towards) break;
            // One read itself, or that the app ignores for a reason of its own, is left as it is.
            const bool holdsRead = std::ranges::any_of(child->childItems(), FirstRead);
            if (holdsRead && (Branches().contains(child) || !AccessibleOf(child))) branches << child;
        }
    }
    return branches;
}

/// Makes the branch a node of the tree, or leaves it out again so that its items are read as they were.
void SetCovered(QQuickItem* branch, bool covered, const QMetaObject* accessibleType) {
    QObject* accessible = AccessibleOf(branch);
    if (!accessible && covered)
        accessible =
            qmlAttachedPropertiesObject(branch, qmlAttachedPropertiesFunction(branch, accessibleType));
    if (!accessible) return;
    if (!Branches().contains(branch)) {
        Branches().insert(branch);
        QObject::connect(branch, &QObject::destroyed, [branch] { Branches().remove(branch); });
        // Qt may have made one of its own for it already.
        if (QAccessibleInterface* made = QAccessible::queryAccessibleInterface(branch);
            made && !dynamic_cast<CoveredBranch*>(made))
            QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
    }
    accessible->setProperty("ignored", !covered);
}

/// Collects the accessible items below `parent`, looking through those that are not, and skipping what the
/// top layer covers but for its covered branches. `watch`, if any, hears of every change that could alter
/// what is found: children added or removed, their drawing order, an item that comes to be read or ignored.
void Collect(QQuickItem* parent, const LayerStack* layers, TreeWatch* watch,
             QList<QPointer<QQuickItem>>& found) {
    if (watch) QObject::connect(parent, &QQuickItem::childrenChanged, watch, &TreeWatch::Changed);
    QList<QQuickItem*> children = parent->childItems();
    std::ranges::stable_sort(children, {}, &QQuickItem::z);
    for (QQuickItem* child : children) {
        QObject* accessible = AccessibleOf(child);
        if (watch) {
            QObject::connect(child, &QQuickItem::zChanged, watch, &TreeWatch::Changed);
            if (accessible) QObject::connect(accessible, SIGNAL(ignoredChanged()), watch, SLOT(Changed()));
        }
        const bool read = accessible && !accessible->property("ignored").toBool();
        if (layers && layers->IsCovered(child)) {
            if (!read) continue;
            // A covered item that is read itself has no branch to hold it; it is listed while it is not on
            // view, which a reader hears nothing of, as Qt itself tells it.
            if (watch) {
                QObject::connect(child, &QQuickItem::visibleChanged, watch, &TreeWatch::Changed);
                QObject::connect(child, &QQuickItem::opacityChanged, watch, &TreeWatch::Changed);
            }
            if (Branches().contains(child) || !child->isVisible() || qFuzzyIsNull(child->opacity()))
                found << child;
        } else if (read && QAccessible::queryAccessibleInterface(child)) {
            found << child;
        } else {
            Collect(child, layers, watch, found);
        }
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
        const LayerStack* layers = Window() ? LayerStack::Of(Window()) : nullptr;
        Cover(layers ? layers->Top() : nullptr);
        children.emplace();
        watch = std::make_unique<TreeWatch>([this] { Forget(); });
        if (Window()) Collect(Window()->contentItem(), layers, watch.get(), *children);
    }
    return *children;
}

void CoveredWindowAccessible::Cover(const Layer* top) const {
    QList<QQuickItem*> now;
    const QObject* accessible = top ? AccessibleOf(top->Item()) : nullptr;
    if (const QQuickItem* read = top && !accessible ? FirstRead(top->Item()) : nullptr)
        accessible = AccessibleOf(read);
    if (accessible) now = CoveredBranches(top->Item());
    for (QQuickItem* branch : std::as_const(covered))
        if (branch && !now.contains(branch)) SetCovered(branch, false, nullptr);
    for (QQuickItem* branch : now) SetCovered(branch, true, accessible->metaObject());
    covered.clear();
    for (QQuickItem* branch : now) covered << branch;
}

void CoveredWindowAccessible::Forget() const {
    children.reset();
    // It may be telling of a change at this very moment, and may outlive this tree.
    if (watch) {
        watch->Silence();
        watch.release()->deleteLater();
    }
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
