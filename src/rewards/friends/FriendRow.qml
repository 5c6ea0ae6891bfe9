import QtQuick
import QtQuick.Layouts
import JuboLark

ListRow {
    body: card

    Card {
        id: card
        padding: Theme.gapSmall

        RowLayout {
            spacing: Theme.gapSmall

            Graphic {
                id: league
                objectName: "ImageColor"
                color: Theme.line
                implicitWidth: Theme.touch + Theme.gapLarge
                implicitHeight: portrait.height + leagueName.height + 2 * Theme.gapTiny

                Rectangle { anchors.fill: parent; radius: Theme.radiusSmall; color: league.color; opacity: Theme.dimmed }
                Art {
                    id: portrait
                    objectName: "Monkey"
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: Theme.gapTiny
                    art: "avatar-guest"
                    size: Theme.touch
                    radius: size / 2
                }
                TextLabel {
                    id: leagueName
                    objectName: "LeagueText"
                    anchors.top: portrait.bottom
                    width: parent.width
                    bold: true
                    centered: true
                    fontSize: Theme.fontTiny
                    maxLines: 1
                }
            }
            ColumnLayout {
                spacing: 0

                Group {
                    objectName: "ImageWhiteBackground"

                    TextLabel { id: friendName; objectName: "FriendText"; bold: true; maxLines: 1 }
                }
                Group {
                    objectName: "ImageWhiteBackground2"

                    Caption { objectName: "PointsText" }
                }
            }
            JuboButton { objectName: "ButtonBackground"; text: "Défier"; about: friendName.heardText; Layout.fillWidth: false }
            IconButton { objectName: "ButtonBackgroundDelete"; icon: "delete_outline"; text: "Supprimer cet ami"; about: friendName.heardText; textColor: Theme.inkSoft; FocusOrder.leaves: true }
        }
    }
}
