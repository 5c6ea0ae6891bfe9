import QtQuick
import QtQuick.Layouts
import JuboLark

Pressable {
    id: segment

    property alias art: picture.art

    interactable: !selected
    checkable: true
    checked: selected
    checkRole: Accessible.RadioButton
    Layout.fillWidth: true
    Layout.preferredWidth: 1

    Rectangle { anchors.fill: parent; radius: Theme.radiusSmall; color: Theme.surface; visible: segment.selected }
    Row {
        anchors.centerIn: parent
        spacing: Theme.gapSmall

        Art { id: picture; active: art; opacity: segment.selected ? 1 : 0.6 }
        TextLabel { anchors.verticalCenter: parent.verticalCenter; text: segment.text; bold: segment.selected }
    }
}
