pragma ComponentBehavior: Bound
import QtQuick
import JuboLark

// Bananas and stars thrown from one point, which fall and fade.
SceneObject {
    id: burst

    readonly property real reach: 2 * Theme.illustration
    /// From 0 at the throw to 1 when the last one is gone.
    property real age

    objectName: "bananaParticles"
    opacity: 1 - Math.pow(age, 4)

    NumberAnimation on age { from: 0; to: 1; duration: 2 * Theme.slow }

    Repeater {
        model: 24

        Art {
            required property int index
            readonly property real direction: 2 * Math.PI * Math.random()
            readonly property real speed: (0.4 + Math.random()) * burst.reach

            art: index % 3 ? "banana" : "star"
            size: index % 2 ? Theme.icon : Theme.iconLarge
            x: Math.cos(direction) * speed * burst.age - size / 2
            y: (Math.sin(direction) * speed + (2 * burst.age - 1.5) * burst.reach) * burst.age - size / 2
            rotation: 360 * Math.cos(direction) * burst.age
        }
    }
}
