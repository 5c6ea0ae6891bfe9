pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import JuboLark

DailyModal {
    id: modal

    buttonText: take

    ModalFrame {
        title: "Votre semainier"

        RowLayout {
            spacing: Theme.gapTiny

            Repeater {
                model: 7

                Rectangle {
                    id: slot

                    required property int index
                    readonly property bool lit: index < modal.day

                    objectName: lit ? "LitDay" : "Day"
                    implicitHeight: Theme.thumbnail
                    radius: Theme.gap
                    color: lit ? Theme.bananaPale : Theme.page
                    Layout.fillWidth: true

                    Caption { y: Theme.gapTiny; width: parent.width; text: slot.index + 1; bold: true; centered: true }
                    Art {
                        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; margins: Theme.gapTiny }
                        art: slot.lit ? "banana" : "padlock"
                    }
                }
            }
        }
        GlowingChest { open: modal.taken; Layout.margins: Theme.gapMedium }
        JuboButton { id: take; text: "Ouvrir le coffre"; handler: "OnTake" }
    }
}
