import QtQuick
import QtQuick.Layouts
import JuboLark

LoadingPanel {
    loadingBar: bar
    loadingText: waitingText
    applicationHeader: headerPicture

    Picture { anchors.fill: parent; art: "jungle"; fit: Picture.Cover }

    ColumnLayout {
        anchors.centerIn: parent
        width: Math.min(parent.width - 2 * Theme.gapLarge, Theme.dialogWidth)
        spacing: Theme.gapMedium

        Picture { id: headerPicture; Layout.fillWidth: true; Layout.preferredHeight: Math.round(parent.width * 0.75) }
        ProgressTrack {
            id: bar
            objectName: "loadingBar"
            anchorMax: 0
            trackColor: Theme.surface
            Layout.margins: Theme.gapLarge
            Layout.bottomMargin: 0
        }
        TextLabel { id: waitingText; bold: true; centered: true }
    }

    // The way out when loading never ends.
    DelayedButtonHandler {
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: Theme.gapLarge }
        height: reset.implicitHeight

        // Only the player's Tab reaches it: the screen holds the focus on none of its own controls.
        PlainButton { id: reset; width: parent.width; text: "Réinitialiser l'application"; handler: "ShowReinitModal"; FocusOrder.leaves: true }
    }
}
