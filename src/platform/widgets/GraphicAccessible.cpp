#include "platform/widgets/GraphicAccessible.h"

#include "platform/widgets/Dropdown.h"
#include "platform/widgets/Graphic.h"
#include "platform/widgets/RowItem.h"

namespace {

/// The field of a list, whose focus is told elsewhere while the list is open.
const Dropdown* FieldOf(const QQuickItem* item) {
    return item ? qobject_cast<const Dropdown*>(item->parentItem()) : nullptr;
}

QAccessibleInterface* Factory(const QString&, QObject* object) {
    auto* control = qobject_cast<QQuickItem*>(object);
    // A list's field may be read before it is placed in its `Dropdown`.
    if (!qobject_cast<Graphic*>(control) && !(control && control->inherits("QQuickComboBox")))
        control = nullptr;
    static bool askingQuick = false;
    if (!control || askingQuick) return nullptr;
    // Qt Quick's reading is made, and cached, by asking again while this factory stands aside. The cache
    // then holds ours for the control, and Qt Quick's only until ours is deleted.
    askingQuick = true;
    QAccessibleInterface* quick = QAccessible::queryAccessibleInterface(object);
    askingQuick = false;
    return quick ? new GraphicAccessible(control, quick) : nullptr;
}

}  // namespace

void GraphicAccessible::Install() {
    static const bool installed = (QAccessible::installFactory(Factory), true);
    Q_UNUSED(installed);
}

GraphicAccessible::GraphicAccessible(QQuickItem* control, QAccessibleInterface* quick)
    : control(control), quick(quick) {}

GraphicAccessible::~GraphicAccessible() {
    // Deleted as the control goes. While the control lives, only the cache's own end deletes this, and
    // Qt Quick's reading with it.
    if (!control) QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(quick));
}

QAccessibleInterface* GraphicAccessible::Ours(QAccessibleInterface* found) const {
    return found == quick ? const_cast<GraphicAccessible*>(this) : found;
}

bool GraphicAccessible::isValid() const {
    return control && quick->isValid();
}

QObject* GraphicAccessible::object() const {
    return control;
}

QWindow* GraphicAccessible::window() const {
    return quick->window();
}

QList<QPair<QAccessibleInterface*, QAccessible::Relation>> GraphicAccessible::relations(
    QAccessible::Relation match) const {
    return quick->relations(match);
}

QAccessibleInterface* GraphicAccessible::focusChild() const {
    return Ours(quick->focusChild());
}

QAccessibleInterface* GraphicAccessible::childAt(int x, int y) const {
    return Ours(quick->childAt(x, y));
}

QAccessibleInterface* GraphicAccessible::parent() const {
    return Ours(quick->parent());
}

QAccessibleInterface* GraphicAccessible::child(int index) const {
    return Ours(quick->child(index));
}

int GraphicAccessible::childCount() const {
    return quick->childCount();
}

int GraphicAccessible::indexOfChild(const QAccessibleInterface* child) const {
    return quick->indexOfChild(child);
}

QString GraphicAccessible::text(QAccessible::Text type) const {
    // A row's texts are heard in it: read when asked, as its builder fills it after it is made.
    if (const auto* row = qobject_cast<const RowItem*>(control); row && type == QAccessible::Name)
        return row->HeardName();
    return quick->text(type);
}

void GraphicAccessible::setText(QAccessible::Text type, const QString& text) {
    quick->setText(type, text);
}

QRect GraphicAccessible::rect() const {
    return quick->rect();
}

QAccessible::Role GraphicAccessible::role() const {
    return quick->role();
}

QAccessible::State GraphicAccessible::state() const {
    QAccessible::State state = quick->state();
    const auto* graphic = qobject_cast<const Graphic*>(control);
    state.busy = graphic && graphic->IsWaiting();
    if (const Dropdown* field = FieldOf(control); field && field->TellsFocusElsewhere())
        state.focused = false;
    return state;
}

QColor GraphicAccessible::foregroundColor() const {
    return quick->foregroundColor();
}

QColor GraphicAccessible::backgroundColor() const {
    return quick->backgroundColor();
}

void* GraphicAccessible::interface_cast(QAccessible::InterfaceType type) {
    return quick->interface_cast(type);
}
