import QtQuick
import QtQuick.Layouts
import JuboLark

// The frame of the screens that come before the hub, where there is no top bar.
Item {
    id: page

    default property alias content: list.content
    property alias title: heading.text
    /// The class of the screen that the back arrow opens.
    required property string backTo

    anchors.fill: parent

    Picture { anchors.fill: parent; art: "jungle"; fit: Picture.Cover }
    RowLayout {
        id: bar
        x: Theme.gapTiny
        width: parent.width - Theme.gapLarge
        height: Theme.barHeight

        IconButton { icon: "arrow_back"; text: "Retour"; handler: "Open"; argument: page.backTo; FocusOrder.leaves: true }
        TextLabel { id: heading; bold: true; fontSize: Theme.fontHeading; maxLines: 1 }
    }
    ScrollList {
        id: list
        anchors { fill: parent; topMargin: bar.height }
    }
}
