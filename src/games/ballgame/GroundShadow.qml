import QtQuick
import JuboLark

// A soft spot on the ground under an object, wider and fainter as it rises.
WorldModel {
    required property real size
    readonly property vector3d above: object?.viewPosition ?? Qt.vector3d(0, 0, 0)
    readonly property real spread: 1 + Math.max(above.y, 0) / 4

    texture: "shadow"
    position: Qt.vector3d(above.x, 0.01, above.z)
    rotation: Qt.quaternion(1, 0, 0, 0)
    scale: Qt.vector3d(size * spread, 1, size * spread)
    opacity: 0.9 / spread
}
