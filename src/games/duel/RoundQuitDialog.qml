import QtQuick
import JuboLark

ModalFrame {
    property alias message: body.text
    readonly property PlayerSummary card: player

    art: "jubo-think"
    closeHandler: "OnBack"
    closesOnOutsidePress: true

    PlayerCard { id: player }
    TextLabel { id: body; centered: true }
    JuboButton { text: "Continuer à jouer"; handler: "OnBack" }
    PlainButton { text: "Abandonner"; textColor: Theme.danger; handler: "OnDuelQuit"; FocusOrder.leaves: true }
}
