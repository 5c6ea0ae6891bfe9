pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import JuboLark

AnswerBoard {
    id: board

    /// The highlight of the chosen answer.
    property color choiceColor: Theme.accent
    /// Cuts the time bar into one piece a second.
    property bool segmented: false
    readonly property bool hasQuestion: questionText.active

    component Answer: PlainButton {
        handler: "OnAnswer"
        acting: !board.answered
        maxLines: 3
        selectedColor: board.choiceColor
        selectedTextColor: board.choiceColor === Theme.accent ? Theme.accentText : board.choiceColor.hslLightness < 0.45 ? Theme.surface : Theme.ink
        Layout.preferredWidth: 1
        Layout.fillHeight: true
        Layout.minimumHeight: Math.max(implicitHeight, Theme.answerHeight)
    }

    question: questionText
    loadingBar: timeBar
    implicitHeight: column.implicitHeight
    Layout.fillWidth: true
    // The player begins on its first answer each time a question comes.
    FocusOrder.step: true

    ColumnLayout {
        id: column
        width: parent.width
        spacing: Theme.gap

        Card {
            padding: Theme.gapMedium

            RowLayout {
                // Read by a screen reader as one clock, the bar or its squares alike. Qt Quick gives a progress
                // bar no value to read, so the seconds left are its description.
                Accessible.role: Accessible.ProgressBar
                Accessible.name: "Temps restant"
                Accessible.description: board.timeLeftText

                Icon { name: "timer" }
                ProgressTrack { id: timeBar; objectName: "loadingBar"; active: !board.segmented; color: Theme.accent; Accessible.ignored: true }
                Repeater {
                    id: segments
                    model: board.segmented ? board.seconds : 0

                    Rectangle {
                        required property int index

                        implicitHeight: Theme.gapMedium
                        radius: Theme.gapTiny
                        color: index < Math.round((1 - timeBar.anchorMin) * segments.count) ? Theme.accent : Theme.line
                        Layout.fillWidth: true
                    }
                }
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
