import QtQuick
import QtQuick.Layouts
import JuboLark

// A product's picture, sponsor and name, above whatever the tile's user adds.
TapCard {
    id: tile

    default property alias details: lines.data
    /// The picture's height, as a share of its width.
    property real pictureShare: 0.68

    padding: 0
    spacing: 0
    activeFocusOnTab: interactable || activeFocus

    Item {
        Layout.fillWidth: true
        Layout.preferredHeight: Math.round(tile.width * tile.pictureShare)

        Picture { objectName: "Image"; anchors.fill: parent; art: "leaves"; fit: Picture.Cover; radius: Theme.radius; squareBottom: true }
        Rectangle {
            anchors { fill: sponsor; margins: -Theme.stroke }
            visible: sponsor.hasSprite
            radius: Theme.gapSmall
            color: Theme.surface
        }
        Picture {
            id: sponsor
            objectName: "Sponsor"
            x: Theme.gapSmall
            y: Theme.gapSmall
            width: Theme.thumbnail
            height: Theme.icon
            radius: Theme.gapTiny
        }
    }
    ColumnLayout {
        id: lines
        spacing: Theme.gapTiny
        Layout.margins: Theme.gap
        Layout.topMargin: Theme.gapSmall

        // Room for two lines, so that tiles side by side are as tall as each other.
        TextLabel { text: tile.text; bold: true; fontSize: Theme.fontSmall; maxLines: 2; Layout.preferredHeight: Theme.iconLarge }
    }
}
