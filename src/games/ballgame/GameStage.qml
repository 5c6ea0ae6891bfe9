import QtQuick
import QtQuick.Layouts
import JuboLark

// A ball game's picture, from back to front: the still scenery, the boards, what moves, and the controls.
Item {
    id: stage

    required property BallGame game
    required property WorldView scenery
    required property WorldView action
    default property alias boards: boardLayer.data
    property alias ballArt: balls.art
    property alias hint: hintLabel.text
    readonly property LabelBase bananasText: bananas.label
    readonly property LabelBase remainingText: balls.label
    /// Quick 3D needs a graphics interface, which the software backend lacks.
    readonly property bool canDraw: GraphicsInfo.api !== GraphicsInfo.Software && GraphicsInfo.api !== GraphicsInfo.Unknown
    readonly property real widestAspect: 0.75

    anchors.horizontalCenter: parent.horizontalCenter
    width: Math.min(parent.width, Math.round(height * widestAspect))
    height: parent.height
    clip: width < parent.width

    Item { anchors.fill: parent; children: stage.canDraw ? [stage.scenery] : [] }
    Item { id: boardLayer; anchors.fill: parent }
    Item { anchors.fill: parent; children: stage.canDraw ? [stage.action] : [] }

    RowLayout {
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: Theme.gapSmall }
        spacing: Theme.gapSmall

        IconButton { text: "Quitter"; icon: "close"; color: Theme.surface; handler: "OnGameQuit" }
        Item { Layout.fillWidth: true }
        CounterPill { id: balls; name: "remaining"; implicitHeight: Theme.iconLarge }
        CounterPill { id: bananas; name: "bananas"; art: "banana"; implicitHeight: Theme.iconLarge }
    }
    Rectangle {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: Theme.gap }
        width: hintLabel.implicitWidth + 2 * Theme.gapMedium
        height: Theme.iconLarge
        radius: height / 2
        color: Theme.ink
        visible: stage.hint

        TextLabel { id: hintLabel; anchors.centerIn: parent; color: Theme.surface; fontSize: Theme.fontSmall; bold: true; maxLines: 1 }
    }
}
