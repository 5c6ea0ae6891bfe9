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

        PlainButton { id: reset; width: parent.width; text: "Réinitialiser l'application"; handler: "ShowReinitModal" }
    }
}
