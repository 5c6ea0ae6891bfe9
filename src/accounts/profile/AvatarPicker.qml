import QtQuick
import QtQuick.Layouts
import JuboLark

AvatarCarousel {
    id: picker

    property bool namesAchievement: false

    avatar: picture
    locked: lockMark
    achievement: goal
    implicitHeight: Theme.headerHeight
    Layout.fillWidth: true

    Row {
        anchors.centerIn: parent
        spacing: Theme.gapMedium

        IconButton { anchors.verticalCenter: parent.verticalCenter; icon: "chevron_left"; text: "Avatar précédent"; tells: picture; color: Theme.mintPale; handler: "OnAvatarPrevious" }
        Art {
            id: picture
            art: "avatar-guest"
            size: picker.height
            radius: size / 2
            Accessible.role: Accessible.Graphic
            Accessible.ignored: !caption

            SceneObject {
                id: lockMark
                objectName: "locked"
                anchors.fill: parent
                active: false

                Rectangle { anchors.fill: parent; radius: width / 2; color: Theme.scrim }
                Icon { anchors.centerIn: parent; name: "lock"; color: Theme.surface; size: Theme.iconLarge }
            }
        }
        IconButton { anchors.verticalCenter: parent.verticalCenter; icon: "chevron_right"; text: "Avatar suivant"; tells: picture; color: Theme.mintPale; handler: "OnAvatarNext" }
    }
    Rectangle {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: -Theme.gapTiny }
        visible: picker.namesAchievement && goal.text
        width: goal.width + 2 * Theme.gap
        height: Theme.gapLarge
        radius: height / 2
        color: Theme.banana

        TextLabel {
            id: goal
            objectName: "achievement"
            anchors.centerIn: parent
            width: Math.min(implicitWidth, picker.width - 2 * Theme.gap)
            fontSize: Theme.fontSmall
            bold: true
            maxLines: 1
        }
    }
}
