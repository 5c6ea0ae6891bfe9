import QtQuick
import QtQuick.Layouts
import JuboLark

// The coloured box of a price or a code.
Graphic {
    id: tag

    property alias textColor: label.color

    implicitHeight: Math.max(Theme.chipHeight, label.implicitHeight + Theme.gapSmall)
    Layout.fillWidth: true

    Rectangle { anchors.fill: parent; radius: Theme.radiusSmall; color: tag.color }
    TextLabel { id: label; objectName: "Text"; anchors.fill: parent; bold: true; centered: true; fontSize: Theme.fontSmall }
}
