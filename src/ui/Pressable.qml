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
    /// Whether its wait is drawn on a pad of its own, over what the control shows; a control whose caption
    /// makes way for it draws it on its face.
    property bool waitOnPad: true
    property color waitColor: Theme.mintDeep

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

    // A request that it sent has waited a while: the control says that it works on it. A small control, an
    // icon, makes way for it whole; a larger one, a tile, under a pill in its middle. Its dots are built only
    // then, since every control of every screen has them.
    Rectangle {
        readonly property bool whole: button.width < 2 * Theme.touch && button.height < 2 * Theme.touch

        z: 1
        anchors.centerIn: parent
        visible: button.waiting
        width: whole ? button.width : dots.implicitWidth + Theme.gapMedium
        height: whole ? button.height : dots.implicitHeight + Theme.gapSmall
        radius: whole ? Theme.radiusSmall : height / 2
        color: button.waitOnPad ? Theme.surface : "transparent"

        Loader {
            id: dots

            anchors.centerIn: parent
            active: button.waiting
            sourceComponent: LoadingDots {
                implicitHeight: dotSize
                dotSize: Theme.gapSmall
                Accessible.ignored: true
            }
            onLoaded: item.dotColor = Qt.binding(() => button.waitColor)
        }
    }
}
