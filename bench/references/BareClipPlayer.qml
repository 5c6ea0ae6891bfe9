import QtQuick
import QtMultimedia

// Loaded only when the clip plays, so that Qt Multimedia comes with it, as it does in the app.
Item {
    readonly property real position: player.position / 1000
    readonly property bool ended: player.mediaStatus === MediaPlayer.EndOfMedia

    function play(source) {
        player.source = source
        player.play()
    }

    width: 373
    height: 210

    VideoOutput { id: picture; anchors.fill: parent }
    MediaPlayer {
        id: player
        videoOutput: picture
        audioOutput: AudioOutput {}
    }
}
