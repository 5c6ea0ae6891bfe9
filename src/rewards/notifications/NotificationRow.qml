import QtQuick
import QtQuick.Layouts
import JuboLark

ListRow {
    id: row

    property bool isRequest: false

    objectName: "NotificationRow"
    body: card

    Card {
        id: card

        RowLayout {
            spacing: Theme.gap

            Graphic {
                id: band
                objectName: "LeftImage"
                color: "transparent"
                implicitWidth: Theme.edge + Theme.stroke
                Layout.fillHeight: true

                Rectangle { anchors.fill: parent; radius: width / 2; color: band.color }
            }
            ColumnLayout {
                spacing: Theme.stroke

                TextLabel { id: sender; objectName: "NameText"; bold: true; maxLines: 1 }
                Caption { objectName: "DescText"; active: text; fontSize: Theme.fontTiny }
                TextLabel { objectName: "InfoText"; active: text; fontSize: Theme.fontSmall }
            }
            Art { objectName: "Image"; size: Theme.thumbnail; fit: Picture.Cover; radius: Theme.radiusSmall }
        }
        RowLayout {
            objectName: "Answers"
            visible: row.isRequest
            spacing: Theme.gapSmall

            PlainButton { objectName: "DenyButton"; text: "Refuser"; about: sender.heardText; FocusOrder.leaves: true }
            JuboButton { objectName: "AcceptButton"; text: "Accepter"; about: sender.heardText }
        }
    }
}
