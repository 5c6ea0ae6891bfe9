import QtQuick
import JuboLark

PrivacyModal {
    privacy: terms
    namespacename: name
    cguAccept: box

    ModalFrame {
        title: "Conditions de l'espace"
        art: "shield"
        closeHandler: "OnBack"

        TextLabel { id: name; bold: true; centered: true }
        Card {
            color: Theme.page

            TextLabel { id: terms; fontSize: Theme.fontSmall }
        }
        CheckField { id: box; objectName: "CGUAccept"; text: "J'accepte les CGU de cet espace" }
        AccentButton { text: "Rejoindre"; handler: "OnAccept" }
    }
}
