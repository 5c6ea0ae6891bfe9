import QtQuick
import QtQuick.Layouts
import JuboLark

Draggable {
    id: drawer

    readonly property int handleHeight: Theme.touch
    property real shownLift: lift

    component Line: TextLabel {
        color: Theme.surface
        fontSize: Theme.fontTiny
        bold: true
        centered: true
        Layout.preferredWidth: 1
        // The drawer is told by its title alone; its figures are read one by one once it is open.
        Accessible.ignored: false
    }

    objectName: "Draggable"
    lines: statistics
    anchors.bottom: parent.bottom
    height: handleHeight + Math.round(shownLift * statistics.height)
    // Open, it lies over the screen: a pane that its own handle closes.
    Layer.open: open
    // Escape closes it as its handle does, as it closes the side menu.
    Layer.closesOnEscape: true
    Layer.onEscaped: drawer.Click()
    Accessible.role: open ? Accessible.Pane : Accessible.Button
    Accessible.name: title.text
    // Qt Quick has no expanded state to give, so the drawer says which way it stands.
    Accessible.description: open ? "ouvert" : "fermé"

    Behavior on shownLift { enabled: !drawer.pressed; NumberAnimation { duration: Theme.normal; easing.type: Easing.OutCubic } }

    Rectangle { anchors { fill: parent; bottomMargin: -radius } radius: Theme.radiusLarge; color: Theme.ink }
    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        height: drawer.handleHeight
        spacing: Theme.gapSmall

        Icon { anchors.verticalCenter: parent.verticalCenter; name: "expand_less"; color: Theme.banana; rotation: 180 * drawer.shownLift }
        TextLabel { id: title; height: parent.height; text: "Mes statistiques"; color: drawer.activeFocus ? Theme.banana : Theme.surface; bold: true }
    }
    StatisticsLines {
        id: statistics
        y: drawer.handleHeight
        width: parent.width
        height: Theme.illustration + Theme.gapMedium

        GridLayout {
            anchors { fill: parent; margins: Theme.gapSmall; topMargin: 0 }
            columns: 2
            rowSpacing: 0

            Line { objectName: "TotalBananas" }
            Line { objectName: "PaniersMarques" }
            Line { objectName: "BonnesReponsesTrivia" }
            Line { objectName: "PublicitesVisionnees" }
            Line { objectName: "MauvaisesReponsesTrivia" }
            Line { objectName: "ArticlesAchetes" }
        }
    }
}
