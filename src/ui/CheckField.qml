import QtQuick
import QtQuick.Layouts
import JuboLark

// A tick box with its text; `round` for one of a `ToggleGroup`.
ToggleBase {
    id: toggle

    property bool round: false

    implicitWidth: caption.x + caption.implicitWidth
    implicitHeight: Math.max(Theme.touch, caption.implicitHeight)
    Layout.fillWidth: true
    focusRing: true
    Accessible.role: round ? Accessible.RadioButton : Accessible.CheckBox
    Accessible.name: heardName
    Accessible.description: heardDescription
    Accessible.checked: isOn

    Rectangle {
        id: box
        anchors.verticalCenter: parent.verticalCenter
        width: Theme.chipHeight
        height: width
        radius: toggle.round ? width / 2 : Theme.gapSmall
        color: toggle.isOn ? Theme.mintDeep : Theme.surface
        border { width: Theme.stroke; color: toggle.isOn ? Theme.mintDeep : Theme.inkSoft }

        Icon { anchors.centerIn: parent; visible: toggle.isOn; name: "check"; color: Theme.surface; size: Theme.fontHeading }
    }
    TextLabel {
        id: caption
        anchors.verticalCenter: parent.verticalCenter
        x: box.width + Theme.gapSmall
        width: parent.width - x
        text: toggle.text
        fontSize: Theme.fontSmall
    }
}
