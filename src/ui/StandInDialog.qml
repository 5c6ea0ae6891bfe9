import QtQuick
import JuboLark

StandInSheet {
    id: sheet

    objectName: "StandInSheet"

    ModalFrame {
        title: sheet.title

        Card {
            color: Theme.bananaPale

            TextLabel { text: "Simulation de développement"; bold: true; centered: true }
            TextLabel { text: "Aucun service réel n'est contacté."; fontSize: Theme.fontSmall; centered: true }
        }
        TextLabel { text: sheet.message; centered: true }
        JuboButton { text: "Accepter"; handler: "OnAccept" }
        PlainButton { text: "Annuler"; handler: "OnCancel" }
    }
}
