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

    x: Math.round((parent.width - width) / 2)
    width: Math.min(parent.width, Math.round(height * widestAspect))
    height: parent.height

    // The bands beside a stage that is narrower than the window.
    Rectangle { anchors.right: parent.left; width: stage.x; height: stage.height; color: Theme.night }
    Rectangle { anchors.left: parent.right; width: stage.x; height: stage.height; color: Theme.night }
    // All that stands still is kept as one picture, which a frame merely copies.
    Rectangle {
        anchors.fill: parent
        color: Theme.night
        layer.enabled: stage.canDraw

        Item { anchors.fill: parent; children: stage.canDraw ? [stage.scenery] : [] }
        Item { id: boardLayer; anchors.fill: parent }
        Rectangle {
            width: parent.width
            height: Theme.headerHeight
            gradient: Gradient {
                GradientStop { position: 0.3; color: Qt.alpha(Theme.night, 0.85) }
                GradientStop { position: 1; color: Qt.alpha(Theme.night, 0) }
            }
        }
    }
    Item { anchors.fill: parent; children: stage.canDraw ? [stage.action] : [] }

    RowLayout {
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: Theme.gapSmall }
        spacing: Theme.gapSmall

        IconButton { text: "Quitter"; icon: "close"; color: Theme.surface; handler: "OnGameQuit"; FocusOrder.leaves: true }
        Item { Layout.fillWidth: true }
        CounterPill { id: balls; name: "remaining"; unit: "partie à jouer"; implicitHeight: Theme.iconLarge }
        CounterPill { id: bananas; name: "bananas"; art: "banana"; unit: "banane"; implicitHeight: Theme.iconLarge }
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
