import QtQuick
import QtQuick3D
import JuboLark

// The models inside it, as a world's camera sees them, on a clear ground.
View3D {
    id: view

    required property WorldCamera source
    /// A still view is antialiased, and drawn again only when it changes. Any other goes straight to the window,
    /// where it shares the depth buffer with the interface: nothing opaque may lie under it.
    property bool still: false

    anchors.fill: parent
    renderMode: still ? View3D.Offscreen : View3D.Inline
    environment: SceneEnvironment {
        backgroundMode: SceneEnvironment.Transparent
        antialiasingMode: view.still ? SceneEnvironment.MSAA : SceneEnvironment.NoAA
        antialiasingQuality: SceneEnvironment.High
    }

    PerspectiveCamera {
        position: view.source.viewPosition
        rotation: view.source.viewRotation
        fieldOfView: view.source.fieldOfViewAt(Qt.size(view.width, view.height))
        clipNear: 0.01  // Pushes every depth behind those of the controls.
        clipFar: 100
    }
    DirectionalLight {
        eulerRotation: Qt.vector3d(-40, -45, 0)
        brightness: 0.8
        ambientColor: Qt.rgba(0.72, 0.72, 0.75, 1)
    }
}
