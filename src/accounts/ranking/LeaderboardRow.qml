import QtQuick
import JuboLark

// A player's place. Screens of the ranking are changed to often, so this row is anchored by hand, without
// layouts.
ListRow {
    id: row

    readonly property int padding: Theme.gapSmall

    color: Theme.surface
    implicitHeight: Theme.touch + 2 * padding + Theme.edge

    Slab { face: row.color; radius: Theme.radius }
    SceneObject {
        id: position
        objectName: "PositionImage"
        x: row.padding
        y: row.padding
        width: Theme.iconLarge
        height: Theme.touch

        TextLabel {
            objectName: "Position"
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width
            bold: true
            centered: true
            fontSize: text.length > 2 ? Theme.fontTiny : Theme.fontHeading
            maxLines: 1
        }
    }
    Item {
        anchors { left: position.right; leftMargin: Theme.gapSmall; right: points.left; rightMargin: Theme.gapSmall }
        y: row.padding
        height: Theme.touch

        Graphic {
            id: rank
            objectName: "Rank"
            anchors.fill: parent
            color: Theme.line

            Rectangle { id: ring; width: rank.height; height: width; radius: width / 2; color: rank.color }
            Art { objectName: "Avatar"; anchors { fill: ring; margins: Theme.edge } art: "avatar-guest"; radius: width / 2 }
            Caption { objectName: "RankText"; x: name.x; y: name.y + name.height; width: name.width; maxLines: 1 }
        }
        SceneObject {
            id: name
            objectName: "PseudoImage"
            x: ring.width + Theme.gap
            y: Theme.gapTiny
            width: parent.width - x
            height: pseudo.height

            TextLabel { id: pseudo; objectName: "Pseudo"; width: parent.width; bold: true; maxLines: 1 }
        }
    }
    SceneObject {
        id: points
        objectName: "PointsImage"
        anchors { right: parent.right; rightMargin: row.padding + Theme.gapSmall }
        y: row.padding
        width: score.implicitWidth
        height: Theme.touch

        TextLabel {
            id: score
            objectName: "Points"
            anchors.verticalCenter: parent.verticalCenter
            color: Theme.mintDeep
            bold: true
            fontSize: Theme.fontSmall
            maxLines: 1
        }
    }
}
