import QtQuick
import QtQuick.Layouts
import JuboLark

// The chunky button of a screen's main action.
Pressable {
    id: button

    property string icon
    property bool outlined: false
    property color selectedColor: Theme.accent
    property color selectedTextColor: Theme.accentText
    property int maxLines: 2
    readonly property int iconRoom: icon ? Theme.icon + Theme.gapSmall : 0

    color: Theme.banana
    // A wait in place of the caption says more than a dimmed face.
    opacity: interactable || waiting ? 1 : Theme.dimmed
    waitOnPad: false
    waitColor: caption.color
    implicitWidth: caption.implicitWidth + iconRoom + 2 * Theme.gapMedium
    implicitHeight: Math.max(Theme.controlHeight, caption.implicitHeight + Theme.gapMedium + Theme.edge)
    Layout.fillWidth: true

    Slab {
        id: slab
        face: button.selected ? button.selectedColor : button.color
        sunk: button.pressed
        outlined: button.outlined
    }
    Row {
        anchors { centerIn: parent; verticalCenterOffset: slab.sinking - Theme.edge / 2 }
        // Still laid out, so that the button keeps its size and tells its texts.
        opacity: button.waiting ? 0 : 1
        spacing: Theme.gapSmall

        Icon { anchors.verticalCenter: parent.verticalCenter; visible: name; name: button.icon; color: caption.color }
        TextLabel {
            id: caption
            width: Math.min(implicitWidth, button.width - button.iconRoom - Theme.gapMedium)
            text: button.text
            spriteArt: button.spriteArt
            fontSize: button.fontSize
            color: button.selected ? button.selectedTextColor : button.textColor
            bold: true
            centered: true
            maxLines: button.maxLines
        }
    }
}
