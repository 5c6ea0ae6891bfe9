pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import JuboLark

SceneObject {
    id: dots

    property real phase
    property real dotSize: Theme.gap
    property color dotColor: Theme.mintDeep

    objectName: "LoadingDots"
    implicitWidth: row.implicitWidth
    implicitHeight: Theme.touch
    Layout.fillWidth: true
    Accessible.role: Accessible.ProgressBar
    Accessible.name: "Chargement"

    NumberAnimation on phase { from: 0; to: 2 * Math.PI; duration: 1.5 * Theme.slow; loops: Animation.Infinite; running: dots.visible }

    Row {
        id: row
        anchors.centerIn: parent
        spacing: Theme.gapSmall

        Repeater {
            model: 3

            Rectangle {
                required property int index

                width: dots.dotSize
                height: width
                radius: width / 2
                color: dots.dotColor
                scale: 0.75 + 0.25 * Math.sin(dots.phase - index)
            }
        }
    }
}
