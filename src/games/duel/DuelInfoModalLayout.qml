import QtQuick
import QtQuick.Layouts
import JuboLark

DuelInfoModal {
    id: modal

    card: player
    infoText: verdict
    anecdote: story
    winText: outcome
    miseText: stake

    ModalFrame {
        art: modal.mood
        spokenTitle: verdict.text

        Heading { id: verdict; objectName: "infoText"; text: "Duel terminé"; centered: true; fontSize: Theme.fontTitle }
        Row {
            spacing: Theme.gapSmall
            Layout.alignment: Qt.AlignHCenter

            TextLabel { id: outcome; objectName: "winText"; anchors.verticalCenter: parent.verticalCenter; fontSize: Theme.fontLarge }
            Heading { id: stake; objectName: "miseText"; anchors.verticalCenter: parent.verticalCenter; fontSize: Theme.fontLarge }
        }
        PlayerCard { id: player }
        Caption { id: story; objectName: "anecdote"; centered: true }
        JuboButton { objectName: "duelAgain"; text: "Duel aléatoire"; handler: "OnDuelAgain" }
        PlainButton { text: "Retour"; handler: "OnBack"; FocusOrder.leaves: true }
    }
}
