import QtQuick
import JuboLark

// A round button that shows an icon. Its `text` is what screen readers say.
Pressable {
    id: button

    property alias icon: glyph.name

    color: "transparent"
    scale: pressed ? 0.9 : 1
    opacity: interactable ? 1 : Theme.dimmed

    Rectangle { anchors { fill: parent; margins: Theme.stroke } radius: width / 2; color: button.color }
    Icon { id: glyph; anchors.centerIn: parent; color: button.textColor; size: Theme.chipHeight }
}
