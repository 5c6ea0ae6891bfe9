import QtQuick
import QtQuick.Layouts
import JuboLark

// A row of `BarTab`s. Its name lists the screens it belongs to.
SceneObject {
    default property alias tabs: row.data

    height: Theme.tabBarHeight

    Rectangle { anchors.fill: parent; color: Theme.surface }
    Rectangle { width: parent.width; height: Theme.stroke; color: Theme.line }
    RowLayout { id: row; anchors.fill: parent; spacing: 0 }
}
