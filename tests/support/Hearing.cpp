/*
 * Reads a window through its accessibility tree, to find what a screen reader would say twice, say
 * without a name, or announce as a notification. Each search starts at the window's own interface
 * and goes down through the children, leaving out a node that is invisible or offscreen together
 * with all that lies below it. The results are texts for a test to compare or print.
 */
#include "support/Hearing.h"

namespace {

bool IsOnView(const QAccessibleInterface* node) {
    return !node->state().invisible && !node->state().offscreen;
}

bool IsLabel(const QAccessibleInterface* node) {
    return node->role() == QAccessible::StaticText || node->role() == QAccessible::Heading;
}

bool IsControl(const QAccessibleInterface* node) {
    switch (node->role()) {
        case QAccessible::Button:
        case QAccessible::CheckBox:
        case QAccessible::RadioButton:
        case QAccessible::PageTab:
        case QAccessible::ListItem:
        case QAccessible::MenuItem:
        case QAccessible::EditableText:
        case QAccessible::ComboBox:
        case QAccessible::Link: return true;
        default: return false;
    }
}

/// Whether the label says again what the control already says.
bool Repeats(const QAccessibleInterface* label, const QAccessibleInterface* control) {
    const QString said = label->text(QAccessible::Name).simplified();
    // Without this, a label with no text would match a control that has no description.
    if (said.isEmpty()) return false;
    return said == control->text(QAccessible::Name).simplified() ||
           said == control->text(QAccessible::Description).simplified();
}

QString Pair(const QAccessibleInterface* control, const QAccessibleInterface* label) {
    return control->text(QAccessible::Name) + " ← " + label->text(QAccessible::Name);
}

/// Whether a reader says its name and then what lies in it: a control, or an alert, which is read whole.
bool SaysItsName(const QAccessibleInterface* node) {
    return IsControl(node) || node->role() == QAccessible::AlertMessage;
}

// `controls` is a stack of the named nodes around this one, outermost first. A label is compared
// with each of them, not just the nearest, so a caption deep inside an alert's button is checked
// against both the button and the alert.
void Walk(QAccessibleInterface* node, std::vector<QAccessibleInterface*>& controls, QStringList& repeats) {
    if (!IsOnView(node)) return;
    if (IsLabel(node))
        for (const QAccessibleInterface* control : controls)
            if (Repeats(node, control)) repeats << Pair(control, node);
    if (SaysItsName(node)) controls.push_back(node);

    // Children out of view are dropped first, so two items with only a hidden one between them
    // count as neighbours.
    std::vector<QAccessibleInterface*> children;
    for (int index = 0; index < node->childCount(); ++index)
        if (QAccessibleInterface* child = node->child(index); child && IsOnView(child))
            children.push_back(child);
    // A caption read right before or after a control, as a separate item, is heard twice all the same.
    for (std::size_t index = 0; index + 1 < children.size(); ++index)
        for (const auto& [label, control] : {std::pair{children[index], children[index + 1]},
                                             std::pair{children[index + 1], children[index]}})
            if (IsLabel(label) && IsControl(control) && Repeats(label, control))
                repeats << Pair(control, label);
    // The children see the same stack, with this node on it if it says its name.
    for (QAccessibleInterface* child : children) Walk(child, controls, repeats);

    // The same test as for the push, and no return lies between the two, so the stack is left as
    // it was found.
    if (SaysItsName(node)) controls.pop_back();
}

/// What lies on top of the rest: a reader names it as it enters it.
bool IsLayer(const QAccessibleInterface* node) {
    const QAccessible::Role role = node->role();
    return role == QAccessible::Dialog || role == QAccessible::AlertMessage || role == QAccessible::Pane;
}

void CollectUnnamed(QAccessibleInterface* node, QStringList& unnamed) {
    if (!IsOnView(node)) return;
    // A name made only of blanks counts as none, and a description does not make up for it.
    if ((IsControl(node) || IsLayer(node)) && node->text(QAccessible::Name).simplified().isEmpty()) {
        // In screen coordinates, not those of the window.
        const QRect place = node->rect();
        unnamed << QStringLiteral("%1 at %2,%3 %4x%5")
                       .arg(qAccessibleRoleString(node->role()))
                       .arg(place.x())
                       .arg(place.y())
                       .arg(place.width())
                       .arg(place.height());
    }
    // Goes on below an unnamed node too, so a nameless dialog and the nameless button in it are
    // both listed.
    for (int index = 0; index < node->childCount(); ++index)
        if (QAccessibleInterface* child = node->child(index)) CollectUnnamed(child, unnamed);
}

}  // namespace

QStringList UnnamedControls(QQuickWindow* window) {
    QStringList unnamed;
    CollectUnnamed(QAccessible::queryAccessibleInterface(window), unnamed);
    return unnamed;
}

QStringList RepeatedCaptions(QQuickWindow* window) {
    std::vector<QAccessibleInterface*> controls;
    QStringList repeats;
    Walk(QAccessible::queryAccessibleInterface(window), controls, repeats);
    // A field "Nom" with a label "Nom" on either side is found twice, as the same "Nom ← Nom"; one
    // is kept.
    repeats.removeDuplicates();
    return repeats;
}

namespace {

// Looks only below `node`, never at `node` itself. A notification inside another is listed after
// the outer one.
void CollectNotifications(QAccessibleInterface* node, QStringList& names) {
    for (int index = 0; index < node->childCount(); ++index) {
        QAccessibleInterface* child = node->child(index);
        if (!child || !IsOnView(child)) continue;
        if (child->role() == QAccessible::Notification) names << child->text(QAccessible::Name);
        CollectNotifications(child, names);
    }
}

}  // namespace

QStringList NotificationsOnView(QQuickWindow* window) {
    QStringList names;
    CollectNotifications(QAccessible::queryAccessibleInterface(window), names);
    return names;
}
