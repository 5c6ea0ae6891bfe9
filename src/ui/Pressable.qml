import QtQuick
import JuboLark

// A button without a look of its own, but for the ring that shows the keyboard's focus.
ButtonBase {
    id: button

    textColor: Theme.ink
    fontSize: Theme.fontBody
    implicitWidth: Theme.touch
    implicitHeight: Theme.touch
    Accessible.role: Accessible.Button
    Accessible.name: plainText

    FocusRing { visible: button.activeFocus }
}
