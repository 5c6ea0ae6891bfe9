import QtQuick
import QtQuick.Layouts
import JuboLark

Card {
    padding: Theme.gapSmall

    RowLayout {
        spacing: Theme.gapSmall

        Group {
            objectName: "PositionImage"
            Layout.fillWidth: false
            Layout.preferredWidth: Theme.iconLarge

            TextLabel { objectName: "Position"; bold: true; centered: true; fontSize: text.length > 2 ? Theme.fontTiny : Theme.fontHeading; maxLines: 1 }
        }
        Item {
            implicitHeight: Theme.touch
            Layout.fillWidth: true

            Graphic {
                id: rank
                objectName: "Rank"
                anchors.fill: parent
                color: Theme.line

                Rectangle { id: ring; width: rank.height; height: width; radius: width / 2; color: rank.color }
                Art { objectName: "Avatar"; anchors { fill: ring; margins: Theme.edge } art: "avatar-guest"; radius: width / 2 }
                Caption { objectName: "RankText"; x: name.x; y: name.y + name.height; width: name.width; maxLines: 1 }
            }
            Group {
                id: name
                objectName: "PseudoImage"
                x: ring.width + Theme.gap
                y: Theme.gapTiny
                width: parent.width - x

                TextLabel { objectName: "Pseudo"; bold: true; maxLines: 1 }
            }
        }
        Group {
            objectName: "PointsImage"
            Layout.fillWidth: false
            Layout.rightMargin: Theme.gapSmall

            TextLabel { objectName: "Points"; color: Theme.mintDeep; bold: true; fontSize: Theme.fontSmall; maxLines: 1 }
        }
    }
}
