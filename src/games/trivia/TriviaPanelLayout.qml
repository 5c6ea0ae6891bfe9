import QtQuick
import QtQuick.Layouts
import JuboLark

TriviaPanel {
    logoImage: crest
    sponsor: sponsorCard.logo
    superQuestion: counter
    board: questionBoard
    again: againButton
    background: backdrop

    Picture { id: backdrop; anchors.fill: parent; art: "jungle"; fit: Picture.Cover }

    ScrollList {
        anchors { fill: parent; bottomMargin: actions.height + Theme.gapMedium }

        Card {
            RowLayout {
                spacing: Theme.gap

                Art { id: crest; art: "quiz"; size: Theme.thumbnail }
                TextLabel { id: counter; objectName: "superQuestion"; bold: true; fontSize: Theme.fontLarge }
                SponsorMention { id: sponsorCard }
            }
        }
        QuestionBoard { id: questionBoard }
    }
    RowLayout {
        id: actions
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: Theme.gapMedium }
        spacing: Theme.gap

        PlainButton { text: "Quitter"; handler: "OnQuit"; FocusOrder.leaves: true }
        JuboButton { id: againButton; objectName: "again"; text: "Question suivante"; handler: "OnReset" }
    }
}
