import QtQuick
import JuboLark

// The window's one focus ring, on the control that holds the keyboard's focus. It is drawn for the keyboard's
// user alone: not after a tap.
FocusRingBase {
    anchors.fill: parent
    anchors.margins: -outset
    z: 1
    opacity: KeyboardUse.inUse ? 1 : 0

    Rectangle {
        anchors.fill: parent
        radius: Theme.radiusSmall
        color: "transparent"
        border { width: Theme.stroke; color: Theme.ink }
    }
}
