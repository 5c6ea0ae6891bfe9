import QtQuick
import QtQuick.Layouts
import JuboLark

FillBarBase {
    id: bar

    property color trackColor: Theme.line

    color: Theme.banana
    implicitHeight: Theme.gapMedium
    Layout.fillWidth: true
    Accessible.role: Accessible.ProgressBar

    Rectangle { anchors.fill: parent; radius: height / 2; color: bar.trackColor }
    Rectangle {
        x: bar.anchorMin * (bar.width - height)
        width: height + (bar.anchorMax - bar.anchorMin) * (bar.width - height)
        height: bar.height
        visible: bar.anchorMax > bar.anchorMin
        radius: height / 2
        color: bar.color
    }
}
