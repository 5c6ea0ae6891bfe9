import QtQuick
import QtQuick.Layouts
import JuboLark

// A row of `Segment`s, of which one is selected.
Rectangle {
    default property alias segments: row.data

    implicitHeight: Theme.touch + 2 * Theme.gapTiny
    radius: Theme.radius
    color: Theme.line
    Layout.fillWidth: true

    RowLayout {
        id: row
        anchors { fill: parent; margins: Theme.gapTiny }
        spacing: Theme.gapTiny
    }
}
