import QtQuick
import QtQuick.Layouts
import JuboLark

ListRow {
    id: row

    required property bool obtained

    body: card

    Card {
        id: card

        RowLayout {
            spacing: Theme.gap

            Picture {
                objectName: "BadgeImage"
                art: "trophy"
                opacity: row.obtained ? 1 : Theme.dimmed
                Layout.preferredWidth: Theme.thumbnail
                Layout.preferredHeight: Theme.thumbnail
            }
            ColumnLayout {
                objectName: "VerticalLayout"
                spacing: 0

                TextLabel { objectName: "NameText"; bold: true }
                Caption { text: row.obtained ? "Obtenu" : "À débloquer" }
            }
            Art { art: row.obtained ? "status-good" : "lock" }
        }
    }
}
