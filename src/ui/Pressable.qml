import QtQuick
import JuboLark

// A button without a look of its own, but for the ring that shows the keyboard's focus.
// A screen reader hears it as a button only while a tap would do something, and whether it is the chosen one. When `checkable` it hears a switch,
// or one choice of several with `checkRole`, and whether it is on, tappable or not. It is heard by its caption
// once, and by the other texts drawn on it as its description.
ButtonBase {
    id: button

    property bool checkable: false
    property bool checked: false
    property int checkRole: Accessible.CheckBox
    /// Whether a tap does something now. A screen that ignores taps for a while without dimming the button
    /// turns it off, so that the button is not told as one meanwhile.
    property bool acting: interactable

    textColor: Theme.ink
    fontSize: Theme.fontBody
    implicitWidth: Theme.touch
    implicitHeight: Theme.touch
    // Until the focus leaves it, a control that stops taking taps, or that a tap no longer changes, keeps its
    // place in the Tab order.
    activeFocusOnTab: acting || activeFocus
    focusRing: true
    Accessible.role: checkable ? checkRole : acting ? Accessible.Button : Accessible.StaticText
    Accessible.name: heardName
    Accessible.description: heardDescription
    Accessible.checkable: checkable
    Accessible.checked: checked
    Accessible.selected: selected
}
