import QtQuick
import QtQuick.Layouts
import JuboLark

DuelPanel {
    id: panel

    board: page.board
    card: enemy
    logoImage: sponsorCard.logo
    background: page.backdrop

    RoundPage {
        id: page
        idleText: "La question arrive dès que les deux joueurs sont prêts."
        leaveText: panel.started ? "Abandonner" : "Quitter"
        leaveHandler: panel.started ? "ShowHome" : "OnBack"
        choiceColor: Theme.accentSecond

        Caption { text: "Votre adversaire"; bold: true }
        RowLayout {
            PlayerCard { id: enemy; boxed: false }
            SponsorMention { id: sponsorCard; visible: logo.hasSprite }
        }
    }
}
