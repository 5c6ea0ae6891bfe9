pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import JuboLark

Calendar {
    id: picker

    component Cells: SceneObject {
        id: page

        required property int columns
        required property int count
        property list<string> headings
        readonly property int cellWidth: width / columns
        /// The cell that holds the focus, if one does.
        property int focused: -1

        implicitHeight: grid.implicitHeight
        Layout.fillWidth: true
        // The picker begins on its page of choices, not on the arrows that turn it.
        FocusOrder.first: true
        FocusOrder.step: true

        Grid {
            id: grid
            columns: page.columns

            Repeater {
                model: page.headings

                Caption {
                    required property string modelData

                    width: page.cellWidth
                    height: Theme.chipHeight
                    text: modelData
                    centered: true
                }
            }
            Repeater {
                id: cells
                model: page.count

                Pressable {
                    id: cell

                    required property int index
                    // The numbered cells follow each other: the first is the one after a blank, or the very first.
                    readonly property bool isFirstNumbered: interactable && (index === 0 || !(cells.itemAt(index - 1) as Pressable)?.interactable)

                    /// Moves the focus that many cells on, across the rows, onto a numbered one.
                    function moveBy(steps) {
                        const next = cells.itemAt(index + steps) as Pressable
                        if (next && next.interactable) next.forceActiveFocus(Qt.TabFocusReason)
                    }

                    objectName: "Cell"
                    width: page.cellWidth
                    // The grid is one Tab stop, its first day until the arrows move across it; Tab leaves it.
                    activeFocusOnTab: activeFocus || interactable && isFirstNumbered && page.focused < 0
                    onActiveFocusChanged: if (activeFocus) page.focused = index; else if (page.focused === index) page.focused = -1
                    Keys.onLeftPressed: moveBy(-1)
                    Keys.onRightPressed: moveBy(1)
                    Keys.onUpPressed: moveBy(-page.columns)
                    Keys.onDownPressed: moveBy(page.columns)

                    Rectangle {
                        anchors { fill: parent; margins: Theme.stroke }
                        visible: cell.interactable
                        radius: Theme.radiusSmall
                        color: cell.pressed ? Theme.mint : Theme.mintPale
                    }
                    TextLabel { anchors.fill: parent; text: cell.text; centered: true; maxLines: 1 }
                }
            }
        }
    }

    objectName: "Calendar"
    anchors.fill: parent
    active: false
    yearsPanel: years
    monthsPanel: months
    daysPanel: days
    yearTextTopBar: yearText
    monthTextTopBar: monthText

    ModalFrame {
        title: "Date de naissance"
        closeHandler: "HidePanel"
        closesOnOutsidePress: true

        RowLayout {
            spacing: Theme.gapSmall

            IconButton { icon: "chevron_left"; text: "Avant"; handler: "Prev"; Accessible.description: picker.backward }
            Item { Layout.fillWidth: true }
            Heading { id: monthText; objectName: "month"; color: Theme.mintDeep; maxLines: 1; Layout.fillWidth: false }
            Heading { id: yearText; objectName: "year"; color: Theme.mintDeep; maxLines: 1; Layout.fillWidth: false }
            Item { Layout.fillWidth: true }
            IconButton { icon: "chevron_right"; text: "Après"; handler: "Next"; Accessible.description: picker.forward }
        }
        // One height for the three pages, so that the arrows stay under the finger.
        ColumnLayout {
            Layout.minimumHeight: days.implicitHeight

            Cells { id: years; columns: 2; count: 10 }
            Cells { id: months; columns: 2; count: 12 }
            Cells { id: days; columns: 7; count: 42; headings: ["Lu", "Ma", "Me", "Je", "Ve", "Sa", "Di"] }
        }
    }
}
