import QtQuick
import QtQuick.Layouts
import JuboLark

LoadingIndicator {
    loadingIndicator: overlay
    cancelButton: plainCancel
    cancelButtonWhenDescription: noticeCancel
    description: notice
    connectionNotice: connection

    Graphic {
        id: overlay
        objectName: "BusyOverlay"
        anchors.fill: parent
        active: false
        tappable: true
        opacity: active ? 1 : 0

        // Most waits are over before they would be worth showing.
        Behavior on opacity {
            enabled: !overlay.opacity
            SequentialAnimation {
                PauseAnimation { duration: Theme.quick }
                NumberAnimation { duration: Theme.quick }
            }
        }

        Rectangle { anchors.fill: parent; color: Theme.scrim }
        Card {
            anchors.centerIn: parent
            width: notice.active || connection.active || plainCancel.active ? Math.min(parent.width - 2 * Theme.gapLarge, Theme.dialogWidth)
                                                       : Theme.illustration
            padding: Theme.gapMedium

            Art { art: "jubo-head"; size: Theme.thumbnail; Layout.alignment: Qt.AlignHCenter }
            LoadingDots { active: !notice.active; implicitHeight: Theme.gapMedium }
            TextLabel { id: notice; objectName: "description"; active: false; centered: true }
            TextLabel { id: connection; objectName: "connectionNotice"; active: false; centered: true }
            PlainButton { id: plainCancel; objectName: "cancelButton"; active: false }
            JuboButton { id: noticeCancel; objectName: "cancelButtonWhenDescription"; active: false }
        }
    }
}
