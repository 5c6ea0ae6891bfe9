import QtQuick
import JuboLark

// A contest's picture alone, at whatever size the carousel gives it.
Pressable {
    id: tile

    property alias radius: picture.radius

    objectName: "ContestCarouselTile"
    implicitWidth: Theme.illustration
    implicitHeight: Theme.illustration
    scale: pressed ? 0.97 : 1
    // At an end of the carousel, the current page's own place is kept with nothing drawn in it.
    activeFocusOnTab: activeFocus || picture.visible && acting
    Accessible.ignored: !picture.visible

    SceneObject {
        objectName: "Image"
        anchors.fill: parent

        Picture { id: picture; objectName: "ProductImage"; anchors.fill: parent; art: "leaves"; fit: Picture.Cover; radius: Theme.radius }
    }
}
