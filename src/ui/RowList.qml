import QtQuick
import QtQuick.Layouts
import JuboLark

// Rows spawned by code, one under the other or in several columns. It gives each row its width.
ListContainer {
    id: list

    property alias spacing: grid.spacing
    property int columns: 1

    spawnArea: grid
    rowWidth: Math.floor((width - (grid.columns - 1) * spacing) / grid.columns)
    implicitHeight: grid.implicitHeight + (loading ? dots.height : 0)
    Layout.fillWidth: true
    Accessible.role: Accessible.List
    // Until its first row comes, a list has nothing to be heard.
    Accessible.ignored: grid.children.length === 0

    // The line of an empty list stands alone, across all columns.
    Grid { id: grid; columns: children.length === 1 && children[0] instanceof EmptyState ? 1 : list.columns; spacing: Theme.gap }
    Culler { target: grid; list: list }
    LoadingDots { id: dots; y: grid.implicitHeight; width: parent.width; active: list.loading }
}
