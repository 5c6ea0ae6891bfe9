import QtQuick
import JuboLark

// The page of a round: a heading card, the board while there is a question, and the way out.
Item {
    id: page

    default property alias heading: header.content
    property alias leaveText: leave.text
    property alias leaveHandler: leave.handler
    property alias idleText: idle.text
    property alias choiceColor: questionBoard.choiceColor
    property alias segmented: questionBoard.segmented
    readonly property AnswerBoard board: questionBoard
    readonly property Picture backdrop: picture

    anchors.fill: parent

    Picture { id: picture; anchors.fill: parent; art: "jungle"; fit: Picture.Cover }
    ScrollList {
        anchors { fill: parent; bottomMargin: leave.height + Theme.gapMedium }

        Card { id: header }
        QuestionBoard { id: questionBoard; active: hasQuestion }
        Card {
            active: !questionBoard.active

            EmptyState { id: idle; art: "jubo-think" }
        }
    }
    PlainButton { id: leave; FocusOrder.leaves: true; anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: Theme.gapMedium } }
}
