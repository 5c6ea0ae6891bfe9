import QtQuick
import JuboLark

BoostBadge {
    objectName: "BoostBadge"
    boostImage: icon
    boostBackground: ground
    boostDate: countdown
    implicitWidth: Theme.illustration + Theme.gapSmall
    implicitHeight: Theme.fontHeading

    Picture { id: ground; anchors.fill: parent; fit: Picture.Cover; radius: height / 2 }
    Art { id: icon; anchors.verticalCenter: parent.verticalCenter; x: -Theme.gapSmall }
    TextLabel {
        id: countdown
        objectName: "boostDate"
        anchors { fill: parent; leftMargin: Theme.gap }
        bold: true
        centered: true
        fontSize: Theme.fontTiny
        maxLines: 1
    }
}
