import QtQuick
import QtQuick.Layouts
import JuboLark

// What a list shows in place of rows.
Group {
    id: empty

    property alias text: line.text
    property alias art: picture.art
    property bool small: false

    objectName: "EmptyState"

    Art {
        id: picture
        art: "jubo-sleep"
        size: empty.small ? Theme.touch : Theme.illustration
        Layout.alignment: Qt.AlignHCenter
        Layout.topMargin: Theme.gapMedium
    }
    TextLabel { id: line; color: Theme.inkSoft; centered: true; Layout.bottomMargin: Theme.gapMedium }
}
