import QtQuick
import JuboLark

// A clip on a dark ground, over a thin line of progress. Its children are drawn over the picture.
VideoPlayer {
    id: view

    property alias color: ground.color
    property alias radius: ground.radius

    Rectangle { id: ground; z: -2; anchors.fill: parent; color: Theme.ink }
    Rectangle {
        anchors.bottom: parent.bottom
        x: view.radius
        width: (view.width - 2 * x) * view.progress
        height: Theme.edge
        color: Theme.banana
    }
}
