pragma ComponentBehavior: Bound
import QtQuick
import JuboLark

// The look and the gestures of a map.
MapView {
    id: map

    component Tool: IconButton {
        color: Theme.surface

        Rectangle { z: -1; anchors.fill: parent; radius: width / 2; color: Theme.line }
    }

    objectName: "MapView"
    anchors.fill: parent
    clip: true
    ground: groundLayer
    spawnArea: markerLayer
    flightMilliseconds: Theme.slow
    // It comes once the screen is on view: the player begins on it.
    FocusOrder.step: true
    markerTemplate: MapMarker {
        id: marker

        readonly property bool chosen: map.tappedMarker === marker

        z: chosen ? 1 : 0
        width: Theme.touch
        height: Theme.touch
        art: "map-marker-icon"
        fit: Picture.Stretch
        scale: chosen ? 1.25 : 1
        transformOrigin: Item.Bottom
        activeFocusOnTab: onView || activeFocus
        focusRing: true
        Accessible.role: Accessible.Button
        Accessible.name: objectName
        Accessible.ignored: !onView
    }

    DragHandler {
        id: drag
        target: null
        onActiveChanged: if (drag.active) map.beginGesture(drag.centroid.pressPosition)
        onCentroidChanged: if (drag.active) map.moveGesture(drag.centroid.position, 1)
    }
    PinchHandler {
        id: pinch
        target: null
        onActiveChanged: if (pinch.active) map.beginGesture(pinch.centroid.position)
        onUpdated: if (pinch.active) map.moveGesture(pinch.centroid.position, pinch.activeScale)
    }

    MapGround { id: groundLayer; anchors.fill: parent; fillColor: Theme.page; gridColor: Theme.line }
    Item { id: markerLayer; anchors.fill: parent }
    Rectangle {
        objectName: "MyLocation"
        visible: map.showsMyLocation
        x: map.myLocationPoint.x - width / 2
        y: map.myLocationPoint.y - height / 2
        width: Theme.gapMedium + Theme.edge
        height: width
        radius: width / 2
        color: Theme.position
        border { width: Theme.edge; color: Theme.surface }
        Accessible.role: Accessible.Graphic
        Accessible.name: "Vous êtes ici"
    }
    Column {
        anchors { right: parent.right; bottom: parent.bottom; margins: Theme.gapSmall }
        spacing: Theme.gapTiny

        Tool { active: map.showsMyLocation; text: "Ma position"; icon: "my_location"; textColor: Theme.position; handler: "CentreOnMyLocation" }
        Tool { text: "Zoomer"; icon: "add"; handler: "ZoomBy"; argument: 1 }
        Tool { text: "Dézoomer"; icon: "remove"; handler: "ZoomBy"; argument: -1 }
    }
    Rectangle {
        anchors.bottom: parent.bottom
        visible: map.attribution
        width: credit.width + 2 * Theme.gapTiny
        height: credit.height
        color: Theme.surface

        Caption { id: credit; x: Theme.gapTiny; text: map.attribution; fontSize: Theme.fontTiny; maxLines: 1 }
    }
}
