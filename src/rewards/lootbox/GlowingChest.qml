import QtQuick
import QtQuick.Layouts
import JuboLark

Item {
    id: chest

    property bool open: false

    implicitHeight: Theme.illustration + Theme.gapLarge
    Layout.fillWidth: true

    Art { objectName: "ChestGlow"; anchors.centerIn: parent; active: !chest.open; art: "glow"; size: 1.5 * chest.height }
    Art { objectName: "lootboxImage"; anchors.centerIn: parent; art: chest.open ? "chest-open" : "chest-closed"; size: chest.height }
}
