import QtQuick
import JuboLark

// A button without a look of its own, but for the ring that shows the keyboard's focus.
// A screen reader hears it as a button only while a tap would do something. When `checkable` it hears a switch,
// or one choice of several with `checkRole`, and whether it is on, tappable or not.
ButtonBase {
    id: button

    property bool checkable: false
    property bool checked: false
    property int checkRole: Accessible.CheckBox

    textColor: Theme.ink
    fontSize: Theme.fontBody
    implicitWidth: Theme.touch
    implicitHeight: Theme.touch
    // Until the focus leaves it, a control that stops taking taps keeps its place in the Tab order.
    activeFocusOnTab: interactable || activeFocus
    Accessible.role: checkable ? checkRole : interactable ? Accessible.Button : Accessible.StaticText
    Accessible.name: plainText
    Accessible.checkable: checkable
    Accessible.checked: checked

    FocusRing { visible: button.activeFocus }
}
