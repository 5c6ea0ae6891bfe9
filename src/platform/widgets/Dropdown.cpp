#include "platform/widgets/Dropdown.h"

#include <QAccessible>

void Dropdown::tellFocus(QObject* item) {
    if (!item) return;
    // The field, a direct child, keeps the keys whether its list is open or not.
    const auto* told = qobject_cast<const QQuickItem*>(item);
    const bool elsewhere = !told || told->parentItem() != this;
    if (std::exchange(toldElsewhere, elsewhere) != elsewhere)
        for (QQuickItem* field : childItems())
            if (field->hasActiveFocus()) {
                QAccessible::State focused;
                focused.focused = true;
                QAccessibleStateChangeEvent change(field, focused);
                QAccessible::updateAccessibility(&change);
            }
    QAccessibleEvent event(item, QAccessible::Focus);
    QAccessible::updateAccessibility(&event);
}
