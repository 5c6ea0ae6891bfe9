import QtQuick
import QtQuick3D
import JuboLark

// The models inside it, as a world's camera sees them. It is drawn again only when one of them changes, so
// what stands still belongs in a view of its own, under a clear one that holds what moves.
View3D {
    id: view

    required property WorldCamera source
    property bool antialiased: false

    anchors.fill: parent
    environment: SceneEnvironment {
        backgroundMode: SceneEnvironment.Transparent
        antialiasingMode: view.antialiased ? SceneEnvironment.MSAA : SceneEnvironment.NoAA
        antialiasingQuality: SceneEnvironment.High
    }

    PerspectiveCamera {
        position: view.source.viewPosition
        rotation: view.source.viewRotation
        fieldOfView: view.source.fieldOfViewAt(Qt.size(view.width, view.height))
        clipNear: 0.5
        clipFar: 100
    }
    DirectionalLight {
        eulerRotation: Qt.vector3d(-40, -45, 0)
        brightness: 0.8
        ambientColor: Qt.rgba(0.72, 0.72, 0.75, 1)
    }
}
