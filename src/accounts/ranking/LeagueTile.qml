import QtQuick
import JuboLark

Pressable {
    selected: highlight.active
    implicitHeight: name.y + name.height + Theme.gapSmall

    Graphic {
        id: highlight
        objectName: "AnimatedImage"
        anchors.fill: parent
        active: false

        Rectangle { anchors.fill: parent; radius: Theme.radius; color: Theme.surface; border { width: Theme.stroke; color: highlight.color } }
    }
    Graphic {
        id: disc
        objectName: "ColorImage"
        anchors { top: parent.top; topMargin: Theme.gapSmall; horizontalCenter: parent.horizontalCenter }
        width: Theme.thumbnail
        height: width

        Rectangle { anchors.fill: parent; radius: width / 2; color: disc.color }
    }
    Art { objectName: "MonkeyImage"; anchors.centerIn: disc; art: "jubo-head"; size: Theme.touch; radius: size / 2 }
    TextLabel {
        id: name
        objectName: "NameText"
        anchors { top: disc.bottom; topMargin: Theme.stroke }
        width: parent.width
        fontSize: Theme.fontTiny
        bold: true
        centered: true
        maxLines: 1
    }
}
