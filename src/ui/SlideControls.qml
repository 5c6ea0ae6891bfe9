pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import JuboLark

// The two arrows and the bullets of a slide show.
SlideShow {
    id: show

    implicitHeight: Theme.touch
    Layout.fillWidth: true

    IconButton {
        objectName: "previous"
        active: show.index > 0
        icon: "chevron_left"
        text: "Page précédente"
        color: Theme.mintPale
        handler: "PagePrevious"
    }
    Row {
        anchors.centerIn: parent
        spacing: Theme.gapSmall

        Repeater {
            model: show.count

            Rectangle {
                required property int index

                width: index === show.index ? Theme.gapLarge : height
                height: Theme.gapSmall
                radius: height / 2
                color: index === show.index ? Theme.mintDeep : Theme.line
            }
        }
    }
    IconButton {
        objectName: "next"
        anchors.right: parent.right
        active: show.index + 1 < show.count
        icon: "chevron_right"
        text: "Page suivante"
        color: Theme.mintPale
        handler: "PageNext"
    }
}
