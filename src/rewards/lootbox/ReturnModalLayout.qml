import QtQuick
import QtQuick.Layouts
import JuboLark

ReturnModal {
    day: dayNumber
    bonus: todayBonus.label
    nextDayBonus: tomorrowBonus.label
    bonusContainer: tomorrow
    quoteContainer: quotes
    quoteTemplate: Card {
        color: Theme.mintPale

        ColumnLayout {
            objectName: "Panel"

            TextLabel { objectName: "Quote"; centered: true; fontSize: Theme.fontSmall }
            Caption { objectName: "Auteur"; bold: true; centered: true }
        }
    }

    ModalFrame {
        title: "Vous revoilà !"
        art: "jubo-gift"
        closeHandler: "OnBack"

        RowLayout {
            TextLabel { text: "Bonus du jour"; bold: true; Layout.fillWidth: false }
            TextLabel { id: dayNumber; objectName: "day"; bold: true }
            CounterPill { id: todayBonus; name: "bonus"; art: "banana"; unit: "banane"; color: Theme.bananaPale }
        }
        Group {
            id: tomorrow

            RowLayout {
                TextLabel { text: "Et demain" }
                CounterPill { id: tomorrowBonus; name: "nextDayBonus"; art: "banana"; unit: "banane"; color: Theme.page }
            }
        }
        Group { id: quotes }
        JuboButton { text: "Récupérer"; handler: "OnAccept" }
    }
}
