import QtQuick
import QtQuick.Layouts
import JuboLark

Pressable {
    id: segment

    property alias art: picture.art

    /// The segments of the group, which choose each other with the arrow keys, round the row.
    function stepBy(steps) {
        const group = Array.from(parent.children).filter(item => item.exclusive && item.visible)
        const next = group[(group.indexOf(segment) + steps + group.length) % group.length]
        next.forceActiveFocus(Qt.TabFocusReason)
        next.Click()
    }

    exclusive: true
    // The group is one Tab stop, at its choice, which takes the focus of the group when it changes.
    activeFocusOnTab: selected || activeFocus
    onSelectedChanged: if (selected && Array.from(parent.children).some(item => item.activeFocus)) forceActiveFocus(Qt.TabFocusReason)
    Keys.onLeftPressed: stepBy(-1)
    Keys.onUpPressed: stepBy(-1)
    Keys.onRightPressed: stepBy(1)
    Keys.onDownPressed: stepBy(1)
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
