import QtQuick
import QtQuick.Layouts
import JuboLark

Pressable {
    id: link

    implicitWidth: caption.implicitWidth + 2 * Theme.gapSmall
    opacity: pressed ? Theme.dimmed : 1
    Layout.fillWidth: true

    Text {
        id: caption
        anchors.centerIn: parent
        text: link.plainText
        textFormat: Text.PlainText
        color: link.textColor
        font { family: Theme.boldFamily; pixelSize: Theme.fontSmall; weight: Font.Bold; underline: true }
    }
}
