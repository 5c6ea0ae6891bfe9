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

        implicitHeight: grid.implicitHeight
        Layout.fillWidth: true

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
                model: page.count

                Pressable {
                    id: cell
                    objectName: "Cell"
                    width: page.cellWidth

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
