import QtQuick
import QtQuick.Layouts
import JuboLark

TutoModal {
    id: modal

    readonly property real clipShape: 9 / 16

    videoPlayer: player

    ModalFrame {
        title: "Tutoriel"
        closeHandler: "Close"

        VideoView {
            id: player
            objectName: "videoPlayer"
            url: "video/tutorial.mp4"
            implicitHeight: Math.min(modal.height - 2 * Theme.barHeight - Theme.gapLarge, (modal.width - 4 * Theme.gapMedium) / modal.clipShape)
            Layout.fillWidth: true
            Layout.topMargin: Theme.gapSmall
            color: Theme.surface
        }
    }
}
