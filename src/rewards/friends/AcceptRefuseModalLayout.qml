import QtQuick
import JuboLark

AcceptRefuseModal {
    questionText: question

    ModalFrame {
        spokenTitle: question.text
        art: "jubo-sad"

        Heading { id: question; objectName: "questionText"; centered: true }
        JuboButton { text: "Garder cet ami"; handler: "OnRefuse" }
        PlainButton { text: "Supprimer"; textColor: Theme.danger; handler: "OnAccept"; FocusOrder.leaves: true }
    }
}
