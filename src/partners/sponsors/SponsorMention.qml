import QtQuick
import QtQuick.Layouts
import JuboLark

// A sponsor's logo under "offert par"; nothing while there is no logo.
ColumnLayout {
    readonly property Picture logo: picture

    spacing: Theme.gapTiny
    opacity: picture.hasSprite ? 1 : 0
    Layout.fillWidth: false

    Caption { text: "offert par"; centered: true }
    Picture {
        id: picture
        objectName: "sponsor"
        radius: Theme.gapSmall
        Accessible.role: Accessible.Graphic
        Accessible.name: caption
        Accessible.ignored: !caption || !hasSprite
        Layout.preferredWidth: 2.4 * Theme.touch
        Layout.preferredHeight: Theme.touch
    }
}
