import QtQuick
import QtQuick.Layouts
import JuboLark

DuelModal {
    card: player
    banana: stake

    ModalFrame {
        art: "duel"
        title: "Duel"
        closeHandler: "OnBack"

        PlayerCard { id: player }
        Caption { text: "La première bonne réponse gagne !"; centered: true }
        RowLayout {
            Layout.leftMargin: Theme.gapLarge
            Layout.rightMargin: Theme.gapLarge

            IconButton { icon: "remove"; text: "Miser moins"; tells: stake; color: Theme.bananaPale; handler: "OnMiseDown" }
            // A value between the buttons that change it, not a heading.
            TextLabel { id: stake; objectName: "stake"; bold: true; centered: true; fontSize: Theme.fontHuge }
            IconButton { icon: "add"; text: "Miser plus"; tells: stake; color: Theme.bananaPale; handler: "OnMiseUp" }
        }
        JuboButton { text: "Duel aléatoire"; icon: "shuffle"; handler: "OnDuelRandom" }
        PlainButton { text: "Défier un ami"; icon: "group"; handler: "OnDuelFriend" }
    }
}
