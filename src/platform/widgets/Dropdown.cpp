#include "platform/widgets/Dropdown.h"

#include <QAccessible>

void Dropdown::tellFocus(QObject* item) const {
    if (!item) return;
    QAccessibleEvent event(item, QAccessible::Focus);
    QAccessible::updateAccessibility(&event);
}
