import QtQuick
import JuboLark

GameManager {
    id: manager

    objectName: "GameManager"
    anchors.fill: parent
    stage: pitch
    bananasText: pitch.bananasText
    remainingText: pitch.remainingText
    namespaceLogo: logo.picture
    firstSponsor: topSponsor.picture
    secondSponsor: bottomSponsor.picture
    backdrop: stands.picture
    shoot: shootControl
    powerBar: gaugeFrame
    jauge: gauge

    GameStage {
        id: pitch

        game: manager
        ballArt: "football"
        hint: !shootControl.active ? "" : gaugeFrame.active ? "Relâchez pour tirer !" : "Appuyez pour viser, relâchez pour tirer"
        scenery: WorldView {
            source: manager.camera
            still: true

            WorldModel { object: manager.world.find("Grass"); texture: "pitch" }
        }
        action: WorldView {
            source: manager.camera

            WorldModel { object: manager.world.find("Goal"); texture: "goal-net" }
            WorldModel { object: manager.world.find("Posts"); lit: true }
            WorldModel { object: manager.target; look: manager.world.find("TargetLook"); texture: "target" }
            WorldModel { object: manager.reward; look: manager.world.find("RewardLook"); texture: "banana" }
            WorldModel { object: manager.world.find("Gardien"); texture: "keeper" }
            WorldModel { object: manager.world.find("Arrow"); texture: "arrow" }
            WorldModel { object: manager.world.find("Balle"); texture: "football"; lit: true }
            GroundShadow { object: manager.world.find("Balle"); look: manager.world.find("ShadowLook"); size: 0.75 }
            GroundShadow { object: manager.world.find("Gardien"); look: manager.world.find("ShadowLook"); size: 1.6 }
        }

        Billboard { id: stands; game: manager; place: "Backdrop"; art: "jungle"; fit: Picture.Cover; framed: false }
        Billboard { id: logo; game: manager; place: "Logo"; art: "jubo-head"; framed: false }
        Billboard { id: topSponsor; game: manager; place: "TopSponsor" }
        Billboard { id: bottomSponsor; game: manager; place: "BottomSponsor" }
    }

    Item {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: Theme.thumbnail }
        width: 2 * Theme.illustration
        height: Theme.controlHeight

        SceneObject {
            id: shootControl

            objectName: "shoot"
            anchors.fill: parent
            opacity: gaugeFrame.active ? 0 : 1
            Accessible.role: Accessible.Button
            Accessible.name: caption.text

            Slab { face: Theme.banana }
            TextLabel { id: caption; anchors { fill: parent; bottomMargin: Theme.edge } text: "Tirer"; bold: true; centered: true; fontSize: Theme.fontLarge; Accessible.ignored: true }
        }
        SceneObject {
            id: gaugeFrame

            objectName: "powerBar"
            anchors.fill: parent
            active: false

            Slab {}
            ProgressTrack {
                id: gauge
                anchors { fill: parent; margins: Theme.gap; bottomMargin: Theme.gap + Theme.edge }
                color: Qt.tint(Theme.banana, Qt.alpha(Theme.rim, anchorMax))
            }
        }
    }
}
