import QtQuick
import QtQuick.Layouts
import JuboLark

TapCard {
    id: tile

    component Badge: SceneObject {
        id: badge

        required property string art
        required property string activity
        /// What the badge counts, for a screen reader.
        required property string unit

        objectName: activity
        implicitWidth: count.implicitWidth + 2 * Theme.gapSmall
        implicitHeight: Theme.chipHeight

        Rectangle { anchors.fill: parent; radius: height / 2; color: Theme.mintPale }
        TextLabel {
            id: count
            objectName: badge.activity + "Text"
            anchors.centerIn: parent
            spriteArt: badge.art
            unit: badge.unit
            fontSize: Theme.fontSmall
            bold: true
        }
    }

    padding: 0
    spacing: 0

    Picture {
        objectName: "PartnerImage"
        art: "leaves"
        fit: Picture.Cover
        radius: Theme.radius
        squareBottom: true
        Layout.fillWidth: true
        Layout.preferredHeight: Math.round(tile.width * 0.42)
    }
    RowLayout {
        Layout.margins: Theme.gap

        ColumnLayout {
            spacing: Theme.gapTiny

            TextLabel { text: tile.text; bold: true; fontSize: Theme.fontLarge; maxLines: 1 }
            Row {
                objectName: "Infos"
                spacing: Theme.gapSmall
                visible: trivia.active

                Badge { id: trivia; activity: "Trivia"; art: "quiz"; unit: "partie de quiz" }
                Badge { activity: "Video"; art: "video"; unit: "vidéo" }
                Badge { activity: "ARFoot"; art: "football"; unit: "partie de tirs au but" }
                Badge { activity: "ARBasket"; art: "basketball"; unit: "partie de lancers francs" }
            }
        }
        Icon { name: "chevron_right"; color: Theme.inkSoft }
    }
}
