import QtQuick
import JuboLark

ToastHost {
    id: host

    enabled: false  // Taps go to what lies under the bubble.

    Rectangle {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: Theme.tabBarHeight + Theme.gapMedium }
        width: line.width + 2 * Theme.gapMedium
        height: line.height + 2 * Theme.gap
        radius: Theme.radius
        color: Theme.ink
        opacity: host.showing ? 1 : 0
        visible: opacity > 0
        Accessible.role: Accessible.AlertMessage
        Accessible.name: host.message

        Behavior on opacity { NumberAnimation { duration: Theme.quick } }

        TextLabel {
            id: line
            anchors.centerIn: parent
            width: Math.min(implicitWidth, host.width - 4 * Theme.gapMedium)
            text: host.message
            color: Theme.surface
            fontSize: Theme.fontSmall
            centered: true
            // The alert says it as it shows.
            Accessible.ignored: true
        }
    }
}
