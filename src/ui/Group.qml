import QtQuick
import QtQuick.Layouts
import JuboLark

// A column that code can name, switch and fill.
SceneObject {
    default property alias content: column.data
    property alias spacing: column.spacing

    spawnArea: column
    implicitWidth: column.implicitWidth
    implicitHeight: column.implicitHeight
    Layout.fillWidth: true

    ColumnLayout { id: column; width: parent.width; spacing: Theme.gap }
}
