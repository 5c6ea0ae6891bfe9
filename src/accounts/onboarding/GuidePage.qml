import QtQuick
import JuboLark

Group {
    property alias art: greeting.art
    property alias title: greeting.text
    property alias text: body.text

    objectName: "Page"
    anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter }
    spacing: Theme.gapSmall

    Greeting { id: greeting }
    TextLabel { id: body; centered: true }
}
