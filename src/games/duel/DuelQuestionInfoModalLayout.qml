import QtQuick
import JuboLark

DuelQuestionInfoModal {
    id: modal

    card: player
    infoText: verdict
    anecdote: story
    winText: outcome

    ModalFrame {
        art: modal.success ? "jubo-happy" : "jubo-sad"
        spokenTitle: verdict.text

        Heading { id: verdict; objectName: "infoText"; centered: true; fontSize: Theme.fontTitle }
        TextLabel { id: outcome; objectName: "winText"; centered: true }
        PlayerCard { id: player }
        Caption { id: story; objectName: "anecdote"; centered: true }
        JuboButton { text: "Continuer"; handler: "OnBack" }
    }
}
