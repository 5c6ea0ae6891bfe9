import QtQuick
import QtQuick.Layouts
import JuboLark

// Jubo, telling a notification.
ListRow {
    id: row

    /// On a ground of its own, to stand out over any screen.
    property bool framed: false
    readonly property int inset: framed ? Theme.gap : 0

    objectName: "NotifBubble"
    implicitHeight: bubble.implicitHeight + 2 * inset

    Slab { visible: row.framed; face: Theme.banana; radius: Theme.radius }
    Art { id: jubo; x: row.inset; anchors.verticalCenter: parent.verticalCenter; art: "jubo-head"; size: Theme.touch }
    Rectangle {
        anchors { horizontalCenter: bubble.left; verticalCenter: parent.verticalCenter }
        width: Theme.gap
        height: width
        rotation: 45
        color: bubble.color
    }
    Card {
        id: bubble
        objectName: "Bulle"
        x: jubo.x + jubo.width + Theme.gap
        y: row.inset
        width: parent.width - x - row.inset
        padding: Theme.gapTiny
        tappable: true

        RowLayout {
            spacing: 0

            TextLabel { id: message; objectName: "Text"; fontSize: Theme.fontSmall; Layout.margins: Theme.gapSmall }
            IconButton { objectName: "Btn"; icon: "close"; text: "Fermer"; about: message.heardText; textColor: Theme.inkSoft }
        }
    }
}
