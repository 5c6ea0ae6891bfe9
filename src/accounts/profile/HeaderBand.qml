import QtQuick
import QtQuick.Layouts
import JuboLark

// The band under the top bar: who is playing, and with how many bananas.
UserHeader {
    id: band

    /// Leaves out the league, the level and the points.
    property bool compact: false
    /// Shows a partner space's logo, over its picture.
    property bool branded: false
    readonly property Picture logo: logoPicture
    readonly property Picture backdrop: backdropPicture

    objectName: "Header"
    height: Theme.headerHeight
    avatarImage: avatarPicture
    leagueImage: leaguePicture
    pseudo: pseudoLabel
    level: levelLabel
    points: pointsLabel
    bananas: bananaPill.label
    stamina: staminaPill.label

    Rectangle { anchors.fill: parent; visible: !backdropPicture.hasSprite && !backdropPicture.art; color: Theme.accent }
    Picture { id: backdropPicture; anchors.fill: parent; art: Qt.colorEqual(Theme.accent, Theme.mint) ? "leaves" : ""; fit: Picture.Cover }
    Card {
        anchors.centerIn: parent
        width: parent.width - 2 * Theme.gapMedium
        padding: Theme.gapSmall

        RowLayout {
            spacing: Theme.gapSmall

            Art {
                id: avatarPicture
                objectName: "avatarImage"
                art: "avatar-guest"
                size: Theme.thumbnail
                radius: size / 2
                interactable: band.guest
                caption: band.guest ? "Avatar invité : se connecter" : ""
                handler: "Open"
                argument: "ConnexionPanel"

                Art {
                    id: leaguePicture
                    anchors { right: parent.right; bottom: parent.bottom; margins: -Theme.gapTiny }
                    active: !band.compact
                }
            }
            ColumnLayout {
                visible: !band.guest
                spacing: Theme.stroke
                Layout.leftMargin: Theme.gapTiny

                RowLayout {
                    spacing: Theme.gapSmall

                    TextLabel { id: pseudoLabel; objectName: "pseudo"; bold: true; fontSize: Theme.fontLarge; maxLines: 1 }
                    Caption { id: levelLabel; objectName: "level"; active: !band.compact; Layout.fillWidth: false }
                    Caption { id: pointsLabel; objectName: "points"; active: !band.compact; Layout.fillWidth: false }
                }
                RowLayout {
                    spacing: Theme.gapTiny

                    CounterPill { id: bananaPill; name: "bananas"; art: "banana"; unit: "banane"; color: Theme.bananaPale }
                    CounterPill { id: staminaPill; name: "ananas"; spriteArt: "pineapple"; unit: "ananas"; color: Theme.mintPale }
                    Item { Layout.fillWidth: true }
                }
            }
            JuboButton { active: band.guest; text: "Se connecter"; handler: "Open"; argument: "ConnexionPanel" }
            Art { id: logoPicture; active: band.branded; size: Theme.thumbnail }
        }
    }
    BoostPill { anchors { right: parent.right; rightMargin: Theme.gapLarge; bottom: parent.bottom } }
}
