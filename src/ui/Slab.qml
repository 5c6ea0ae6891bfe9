import QtQuick
import JuboLark

// A rounded face over a darker lower edge, into which it sinks when pressed.
Rectangle {
    id: slab

    property color face: Theme.surface
    property bool sunk: false
    property bool outlined: false
    readonly property alias sinking: top.y

    anchors.fill: parent
    radius: Theme.radiusSmall
    color: face.hslLightness > 0.93 ? Theme.line : Qt.darker(face, Theme.edgeDarkness)

    Rectangle {
        id: top
        y: slab.sunk ? Theme.edge : 0
        width: slab.width
        height: slab.height - Theme.edge
        radius: slab.radius
        color: slab.face
        border { width: slab.outlined ? Theme.stroke : 0; color: slab.color }
    }
}
