import QtQuick
import JuboLark

ARGameManager {
    id: manager

    objectName: "ARGameManager"
    anchors.fill: parent
    stage: court
    bananasText: court.bananasText
    remainingText: court.remainingText
    namespaceLogo: logo.picture
    firstSponsor: leftSponsor.picture
    secondSponsor: rightSponsor.picture
    gifImage: gif

    ThrowBallManager { id: thrower }

    GameStage {
        id: court

        game: manager
        ballArt: "basketball"
        hint: thrower.ready ? "Lancez le ballon d'un geste vers le haut" : thrower.currentBall ? "" : "Préparez-vous…"
        scenery: WorldView {
            source: manager.camera
            still: true

            WorldModel { object: manager.world.find("Floor"); texture: "court" }
            WorldModel { object: manager.world.find("Stands"); texture: "stands" }
            WorldModel { object: manager.world.find("PoleShadow"); texture: "shadow" }
        }
        action: WorldView {
            source: manager.camera

            WorldModel { object: manager.world.find("Pole"); color: Theme.accent; lit: true }
            WorldModel { object: manager.world.find("Board"); texture: "backboard" }
            WorldModel { object: manager.world.find("Rim"); color: Theme.rim; lit: true }
            WorldModel { object: manager.world.find("Net"); texture: "hoop-net" }
            WorldModel { object: thrower.currentBall; look: manager.world.find("BallLook"); texture: "basketball"; lit: true }
            GroundShadow { object: thrower.currentBall; look: manager.world.find("ShadowLook"); size: 0.45 }
        }

        Billboard { id: logo; game: manager; place: "Logo"; art: "jubo-head"; framed: false }
        Billboard { id: leftSponsor; game: manager; place: "LeftSponsor" }
        Billboard { id: rightSponsor; game: manager; place: "RightSponsor" }
    }

    SceneObject {
        id: gif

        objectName: "GifAR"
        anchors { centerIn: parent; verticalCenterOffset: Theme.touch }
        width: 2 * Theme.illustration
        height: width
        active: false
        scale: active ? 1 : 0

        Behavior on scale { NumberAnimation { duration: Theme.normal; easing.type: Easing.OutBack } }

        AnimatedImage { anchors.fill: parent; source: manager.gifFile; playing: gif.active; cache: false }
    }
}
