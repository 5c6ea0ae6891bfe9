import QtQuick
import JuboLark

Rectangle {
    anchors.fill: parent
    z: 1
    radius: Theme.radiusSmall
    color: "transparent"
    border { width: Theme.stroke; color: Theme.ink }
}
