import QtQuick
import JuboLark

// The dimmed screen and the dialog of a map modal. Unlike a `ModalFrame` it never scrolls: drags are the map's.
Graphic {
    id: frame

    readonly property LabelBase title: heading
    readonly property Graphic background: dialog
    readonly property MapHolder placeholder: holder
    property alias text: heading.text

    anchors.fill: parent
    tappable: true
    Layer.open: true

    Rectangle { anchors.fill: parent; color: Theme.scrim }
    WheelHandler {}
    Graphic {
        id: dialog
        objectName: "background"
        anchors {
            fill: parent
            margins: Theme.gapMedium
            // Below a notification banner, so that the title and the cross stay in reach.
            topMargin: Math.max(Theme.barHeight, frame.mapFromItem(null, 0, Theme.bannerBottom).y + Theme.gapSmall)
            bottomMargin: Theme.barHeight
        }
        color: Theme.mint
        Accessible.role: Accessible.Dialog
        Accessible.name: heading.text

        Rectangle { anchors.fill: parent; radius: Theme.radiusLarge; color: dialog.color }
        Heading { id: heading; objectName: "title"; anchors.verticalCenter: back.verticalCenter; width: parent.width; centered: true }
        IconButton {
            id: back
            anchors { top: parent.top; right: parent.right; margins: Theme.gapSmall }
            icon: "close"
            text: "Fermer"
            textColor: heading.color
            handler: "OnBack"
        }
        MapPlaceholder {
            id: holder
            anchors { fill: parent; margins: Theme.gapSmall; topMargin: back.height + Theme.gapMedium; bottomMargin: Theme.radiusLarge }
        }
    }
}
