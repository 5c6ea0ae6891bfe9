import QtQuick
import JuboLark

// A button without a look of its own, but for the ring that shows the keyboard's focus.
// A screen reader hears it as a button only while a tap would do something, and as a switch when `checkable`.
ButtonBase {
    id: button

    property bool checkable: false
    property bool checked: false

    textColor: Theme.ink
    fontSize: Theme.fontBody
    implicitWidth: Theme.touch
    implicitHeight: Theme.touch
    activeFocusOnTab: interactable
    Accessible.role: !interactable ? Accessible.StaticText : checkable ? Accessible.CheckBox : Accessible.Button
    Accessible.name: plainText
    Accessible.checkable: checkable
    Accessible.checked: checked

    FocusRing { visible: button.activeFocus }
}
