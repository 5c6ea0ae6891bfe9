import QtQuick
import QtQuick.Layouts
import JuboLark

// The dialog of a guide: its `GuidePage`s over the step counter and the arrows.
ModalFrame {
    property alias pageList: book.data
    property alias acceptText: accept.text
    readonly property SceneObject pages: book
    readonly property SlideShow slides: controls
    readonly property LabelBase pageText: counter

    closeHandler: "OnBack"

    // As tall as the tallest page, so that the arrows stay under the finger.
    SceneObject {
        id: book
        implicitHeight: Math.max(0, ...Array.from(children, page => page.implicitHeight))
        Layout.fillWidth: true
    }
    Caption { id: counter; objectName: "pageText"; centered: true }
    SlideControls {
        id: controls

        JuboButton {
            id: accept
            anchors { right: parent.right; verticalCenter: parent.verticalCenter }
            width: parent.width - Theme.touch - Theme.gap
            active: controls.index + 1 === controls.count
            handler: "OnAccept"
        }
    }
}
