import QtQuick
import QtQuick.Layouts
import JuboLark

Pressable {
    id: tab

    property alias icon: glyph.name
    /// The class of the screen it leads to, and of the one on view.
    required property string view
    required property string currentView

    handler: "Open"
    argument: view
    selected: view === currentView
    Layout.fillWidth: true
    Layout.fillHeight: true
    Layout.preferredWidth: 1

    Rectangle {
        id: pill
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: Theme.gapSmall }
        width: Theme.thumbnail
        height: Theme.chipHeight
        radius: height / 2
        color: tab.selected ? Theme.accent : tab.pressed ? Theme.line : "transparent"

        Icon { id: glyph; anchors.centerIn: parent; color: tab.selected ? Theme.accentText : Theme.inkSoft }
    }
    TextLabel {
        anchors { top: pill.bottom; topMargin: Theme.stroke }
        width: parent.width
        text: tab.text
        color: tab.selected ? Theme.ink : Theme.inkSoft
        fontSize: Theme.fontTiny
        bold: true
        centered: true
    }
}
