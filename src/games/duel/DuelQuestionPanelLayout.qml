import QtQuick
import JuboLark

DuelQuestionPanel {
    id: panel

    board: page.board
    card: player

    RoundPage {
        id: page
        idleText: "Une bonne réponse augmente vos chances de gagner le concours."
        leaveText: panel.started ? "Abandonner" : "Retour"
        leaveHandler: "ShowHome"
        segmented: true

        Caption { text: "Question du concours"; bold: true }
        PlayerCard { id: player; boxed: false }
    }
}
