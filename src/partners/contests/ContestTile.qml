import QtQuick
import QtQuick.Layouts
import JuboLark

// A contest in a list or a dialog, in one column or two.
TapCard {
    id: tile

    /// For a dialog, which tells the stake itself: a flatter picture, and no stake.
    property bool wide: false

    objectName: "ContestTile"
    padding: 0
    spacing: 0

    SceneObject {
        objectName: "Image"
        Layout.fillWidth: true
        Layout.preferredHeight: Math.round(tile.width * (tile.wide ? 0.56 : 0.7))

        Picture {
            id: backdrop
            objectName: "ImageBG"
            anchors.fill: parent
            active: false
            fit: Picture.Cover
            radius: Theme.radius
            squareBottom: true
        }
        Picture {
            objectName: "ProductImage"
            anchors { fill: parent; margins: backdrop.active ? Theme.gapTiny : 0 }
            art: "leaves"
            fit: Picture.Cover
            radius: backdrop.active ? Theme.radiusSmall : Theme.radius
            squareBottom: true
        }
        Art { objectName: "Sponsor"; x: Theme.gapSmall; y: Theme.gapSmall; active: false; size: Theme.chipHeight }
        Art {
            objectName: "ImageStatus"
            anchors { top: parent.top; right: parent.right; margins: Theme.gapSmall }
            size: Theme.chipHeight
        }
    }
    ColumnLayout {
        spacing: Theme.stroke
        Layout.margins: Theme.gap
        Layout.topMargin: Theme.gapSmall
        Layout.bottomMargin: Theme.gapSmall

        TextLabel {
            text: tile.text
            bold: true
            fontSize: tile.wide ? Theme.fontBody : Theme.fontSmall
            maxLines: 2
            // Room for two lines, so that tiles side by side are as tall as each other.
            Layout.preferredHeight: tile.wide ? -1 : Theme.iconLarge
        }
        Group {
            objectName: "BottomUi"
            spacing: Theme.stroke

            Caption { objectName: "DisponibleContainer"; maxLines: 1 }
            Caption {
                objectName: "ValeurContainer"
                active: !tile.wide
                color: Theme.mintDeep
                bold: true
                Layout.preferredHeight: Theme.fontHeading
            }
        }
    }
}
