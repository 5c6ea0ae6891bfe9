import QtQuick
import JuboLark

// A picture that stands where a world object does, facing the camera.
Item {
    id: board

    required property BallGame game
    /// The object's name.
    required property string place
    property bool framed: true
    property alias art: image.art
    property alias fit: image.fit
    readonly property Picture picture: image
    readonly property rect frame: game.camera.frameOf(game.world.find(place), Qt.size(parent.width, parent.height))

    x: frame.x
    y: frame.y
    width: frame.width
    height: frame.height

    Slab { visible: board.framed; radius: Theme.gapSmall }
    Picture {
        id: image
        objectName: board.place
        anchors { fill: parent; margins: board.framed ? Theme.gapTiny : 0; bottomMargin: board.framed ? Theme.gapSmall : 0 }
        art: "wordmark"
    }
}
