import QtQuick
import QtQuick.Layouts
import JuboLark

// A poll's question and picture, over its two answers.
ListRow {
    default property alias content: card.content

    objectName: "WishCard"
    body: card

    Card {
        id: card

        TextLabel { objectName: "Question"; bold: true; fontSize: Theme.fontLarge }
        Picture {
            objectName: "Image"
            art: "leaves"
            fit: Picture.Cover
            radius: Theme.radiusSmall
            Layout.fillWidth: true
            Layout.preferredHeight: Math.round(card.width * 0.45)
        }
    }
}
