import QtQuick
import JuboLark

// A count behind its currency's drawing, heard with the `unit` that the drawing shows.
Graphic {
    id: pill

    /// The object name of the count's label.
    property alias name: count.objectName
    property alias art: picture.art
    property alias spriteArt: count.spriteArt
    property alias unit: count.unit
    readonly property LabelBase label: count

    color: Theme.surface
    implicitWidth: row.implicitWidth + 2 * Theme.gapSmall
    implicitHeight: Theme.chipHeight

    Rectangle { anchors.fill: parent; radius: height / 2; color: pill.color }
    Row {
        id: row
        anchors.centerIn: parent
        spacing: Theme.gapTiny

        Art { id: picture; anchors.verticalCenter: parent.verticalCenter; active: art; size: Theme.fontHeading }
        TextLabel { id: count; bold: true; maxLines: 1 }
    }
}
