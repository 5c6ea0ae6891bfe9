import QtQuick
import JuboLark

// Where the keyboard's focus is, for the keyboard's user: it is not drawn after a tap.
Rectangle {
    anchors.fill: parent
    opacity: KeyboardUse.inUse ? 1 : 0
    z: 1
    radius: Theme.radiusSmall
    color: "transparent"
    border { width: Theme.stroke; color: Theme.ink }
}
