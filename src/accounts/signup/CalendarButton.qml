import QtQuick
import JuboLark

// Opens the date picker, from the end of the field that holds it.
IconButton {
    anchors { right: parent.right; bottom: parent.bottom }
    icon: "event"
    text: "Choisir dans le calendrier"
    textColor: Theme.mintDeep
    handler: "ShowCalendar"
}
