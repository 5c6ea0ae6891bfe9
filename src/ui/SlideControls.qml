import QtQuick
import QtQuick.Layouts
import JuboLark

// The two arrows and the bullets of a slide controls.
SlideShow {
    id: controls

    implicitHeight: Theme.touch
    Layout.fillWidth: true

    IconButton {
        objectName: "previous"
        active: controls.index > 0
        icon: "chevron_left"
        text: "Page précédente"
        color: Theme.mintPale
        handler: "PagePrevious"
    }
    Bullets { anchors.centerIn: parent; show: controls }
    IconButton {
        objectName: "next"
        anchors.right: parent.right
        active: controls.index + 1 < controls.count
        icon: "chevron_right"
        text: "Page suivante"
        color: Theme.mintPale
        handler: "PageNext"
    }
}
