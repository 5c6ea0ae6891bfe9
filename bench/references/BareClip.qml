import QtQuick

// The least that plays a clip: a window, and a player with its picture and its sound once `playing` is set.
Window {
    id: window

    property url source
    property bool playing: false
    // That of a clip in its row of the news, unless told otherwise.
    property size pictureSize: Qt.size(373, 210)
    readonly property real position: loader.item ? loader.item.position : 0
    readonly property bool ended: loader.item ? loader.item.ended : false

    Loader {
        id: loader
        active: window.playing
        width: window.pictureSize.width
        height: window.pictureSize.height
        source: "BareClipPlayer.qml"
        onLoaded: item.play(window.source)
    }
}
