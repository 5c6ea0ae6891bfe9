import QtQuick
import JuboLark

// A post's clip: a poster until it is tapped, then the picture with its controls.
VideoView {
    id: view

    readonly property bool started: playing || prepared

    objectName: "VideoPlayer"
    radius: Theme.radiusSmall

    Pressable {
        objectName: "Thumbnail"
        anchors.fill: parent
        active: !view.started
        text: "Lire la vidéo"
        handler: "Play"

        Picture { anchors.fill: parent; art: "jungle"; fit: Picture.Cover; radius: Theme.radiusSmall }
        Rectangle {
            anchors.centerIn: parent
            width: Theme.tabBarHeight
            height: width
            radius: width / 2
            color: Theme.banana

            Icon { anchors.centerIn: parent; name: "play_arrow"; size: Theme.iconLarge }
        }
    }
    LoadingDots { anchors.centerIn: parent; width: parent.width; active: view.playing && !view.prepared }
    IconButton {
        objectName: "Controls"
        anchors { left: parent.left; bottom: parent.bottom; margins: Theme.gapSmall }
        active: view.started
        icon: view.playing ? "pause" : "play_arrow"
        text: view.playing ? "Pause" : "Lecture"
        color: Theme.surface
        handler: "TogglePlay"
    }
}
