import QtQuick
import QtMultimedia
import JuboLark

// The only file that names Qt Multimedia; no layout refers to it, so the library loads with the first clip.
VideoStream {
    id: stream

    property real duration
    // The clip stands at `start`. A clip read over the network can be moved only some time after it is open,
    // and it neither plays nor says it is prepared before that.
    property bool placed: false
    readonly property bool ready: duration > 0 && placed
    readonly property bool running: playing && ready

    function place() {
        if (placed || duration <= 0) return
        if (start > 0) {
            if (!player.seekable) return
            player.setPosition(start * 1000)
            // Shows the picture at that place, as a clip paused there does.
            if (!running) player.pause()
        }
        placed = true
    }

    onDurationChanged: place()
    onReadyChanged: if (ready) prepared(duration)
    onRunningChanged: running ? player.play() : player.pause()
    // Qt 6.4 reads freed memory when a player is destroyed with its clip still open.
    Component.onDestruction: player.source = ""

    VideoOutput { id: picture; anchors.fill: parent }
    MediaPlayer {
        id: player

        source: stream.source
        videoOutput: picture
        audioOutput: AudioOutput { volume: stream.volume }
        onDurationChanged: milliseconds => stream.duration = milliseconds / 1000
        onPositionChanged: milliseconds => stream.advanced(milliseconds / 1000)
        onMediaStatusChanged: if (player.mediaStatus === MediaPlayer.EndOfMedia) stream.ended()
        onErrorOccurred: (error, message) => stream.failed(message)
        onSeekableChanged: stream.place()
    }
}
