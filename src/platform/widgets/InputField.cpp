#include "platform/widgets/InputField.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QQuickWindow>

void InputField::FocusNext() const {
    if (!window()) return;
    // As a key of the window's, so that what holds the keys decides where Tab goes.
    for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
        QKeyEvent tab(type, Qt::Key_Tab, Qt::NoModifier);
        QCoreApplication::sendEvent(window(), &tab);
    }
}
