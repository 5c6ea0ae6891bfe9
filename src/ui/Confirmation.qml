import QtQuick
import JuboLark

// A dialog that asks whether to stay or to go on with something drastic.
ModalFrame {
    property alias message: body.text
    property alias stayText: stay.text
    property alias stayHandler: stay.handler
    property alias leaveText: leave.text
    property alias leaveHandler: leave.handler

    TextLabel { id: body; centered: true }
    JuboButton { id: stay }
    PlainButton { id: leave; textColor: Theme.danger; FocusOrder.leaves: true }
}
