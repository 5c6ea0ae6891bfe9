import QtQuick
import QtQuick.Layouts
import JuboLark

// A line of the side menu. Tapping it also closes the menu.
Pressable {
    id: entry

    property alias icon: glyph.name
    property bool closesMenu: true
    default property alias trailing: row.data

    implicitHeight: Theme.touch
    Layout.fillWidth: true
    onClicked: if (closesMenu) invoke("Close")

    Rectangle { anchors.fill: parent; radius: Theme.radiusSmall; color: Theme.mintPale; visible: entry.pressed }
    RowLayout {
        id: row
        anchors { fill: parent; leftMargin: Theme.gapSmall; rightMargin: Theme.gapSmall }
        spacing: Theme.gap

        Icon { id: glyph; color: Theme.mintDeep }
        TextLabel { text: entry.text; maxLines: 1 }
    }
}
