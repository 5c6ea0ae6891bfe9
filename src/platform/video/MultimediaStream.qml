import QtQuick
import QtMultimedia
import JuboLark

// The only file that names Qt Multimedia; no layout refers to it, so the library loads with the first clip.
VideoStream {
    id: stream

    property real duration
    readonly property bool ready: duration > 0
    readonly property bool running: playing && ready

    onReadyChanged: {
        if (!ready) return
        if (start > 0) player.setPosition(start * 1000)
        prepared(duration)
    }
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
    }
}
