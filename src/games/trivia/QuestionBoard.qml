import QtQuick
import QtQuick.Layouts
import JuboLark

AnswerBoard {
    component Answer: PlainButton {
        handler: "OnAnswer"
        maxLines: 3
        Layout.preferredWidth: 1
        Layout.fillHeight: true
        Layout.minimumHeight: Math.max(implicitHeight, Theme.answerHeight)
    }

    question: questionText
    loadingBar: timeBar
    implicitHeight: column.implicitHeight
    Layout.fillWidth: true

    ColumnLayout {
        id: column
        width: parent.width
        spacing: Theme.gap

        Card {
            padding: Theme.gapMedium

            RowLayout {
                Icon { name: "timer" }
                ProgressTrack { id: timeBar; objectName: "loadingBar"; color: Theme.accent }
            }
            TextLabel {
                id: questionText
                objectName: "question"
                bold: true
                centered: true
                fontSize: Theme.fontHeading
                Layout.minimumHeight: Math.max(implicitHeight, Theme.answerHeight)
            }
        }
        GridLayout {
            columns: 2
            rowSpacing: Theme.gap
            columnSpacing: Theme.gap

            Answer { objectName: "answer1"; argument: 0 }
            Answer { objectName: "answer2"; argument: 1 }
            Answer { objectName: "answer3"; argument: 2 }
            Answer { objectName: "answer4"; argument: 3 }
        }
    }
}
