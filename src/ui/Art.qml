import QtQuick
import JuboLark

// A square picture. One that a tap uses is a button, which the keyboard reaches too.
Picture {
    property int size: Theme.icon

    implicitWidth: size
    implicitHeight: size
    activeFocusOnTab: takesTaps || activeFocus
    focusRing: true
    Accessible.role: Accessible.Button
    Accessible.name: caption
    Accessible.ignored: !takesTaps
}
