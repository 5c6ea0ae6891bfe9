import QtQuick
import QtQuick3D

// The least that a ball game draws: a lit ball over a floor, straight into the window as the games draw.
Window {
    id: window

    property real time

    View3D {
        anchors.fill: parent
        renderMode: View3D.Inline
        environment: SceneEnvironment { backgroundMode: SceneEnvironment.Transparent; antialiasingMode: SceneEnvironment.NoAA }

        PerspectiveCamera { y: 100; z: 400 }
        DirectionalLight { eulerRotation.x: -40 }
        Model {
            source: "#Rectangle"
            eulerRotation.x: -90
            scale: Qt.vector3d(20, 20, 1)
            materials: DefaultMaterial { diffuseColor: "green" }
        }
        Model {
            source: "#Sphere"
            y: 150 + 100 * Math.sin(window.time)
            materials: DefaultMaterial { diffuseColor: "orange" }
        }
    }
}
