import QtQuick
import QtQuick.Layouts
import JuboLark

VideoPanel {
    logoNamespace: crest
    videoRemain: counter
    loadingRotation: spinner
    bananaParticles: BananaBurst {}
    background: backdrop
    player: view
    videoInteraction: prize

    Picture { id: backdrop; anchors.fill: parent; art: "jungle"; fit: Picture.Cover }
    Card {
        id: header
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: Theme.gapMedium }

        RowLayout {
            spacing: Theme.gap

            Art { id: crest; art: "video"; size: Theme.thumbnail }
            ColumnLayout {
                spacing: 0

                TextLabel { text: "Vidéos du jour"; bold: true; fontSize: Theme.fontLarge }
                Caption { text: "Regardez jusqu'au bout !" }
            }
            Heading { id: counter; objectName: "videoRemain"; Layout.fillWidth: false }
        }
    }
    SceneObject {
        anchors { left: parent.left; right: parent.right; top: header.bottom; bottom: back.top; topMargin: Theme.gapMedium; bottomMargin: Theme.gapMedium }

        VideoView {
            id: view
            objectName: "player"
            anchors.centerIn: parent
            width: parent.width
            height: Math.min(parent.height, Math.round(width * 9 / 16))
        }
        Art {
            id: spinner
            anchors.centerIn: parent
            art: "banana"
            size: Theme.thumbnail

            RotationAnimator on rotation { from: 0; to: 360; duration: 2 * Theme.slow; loops: Animation.Infinite; running: spinner.visible }
        }
        Pressable {
            id: prize
            objectName: "videoInteraction"
            anchors { right: parent.right; rightMargin: Theme.gapMedium; verticalCenter: view.bottom; verticalCenterOffset: Theme.gap }
            width: Theme.answerHeight
            height: width
            active: false
            text: "Attraper la banane"
            handler: "OnBananaCaught"

            Rectangle { anchors.fill: parent; radius: width / 2; color: Theme.surface; border { width: Theme.edge; color: Theme.banana } }
            Art {
                anchors.centerIn: parent
                art: "banana"
                size: Theme.thumbnail

                SequentialAnimation on scale {
                    loops: Animation.Infinite
                    running: prize.visible

                    NumberAnimation { to: 1.15; duration: Theme.normal; easing.type: Easing.OutQuad }
                    NumberAnimation { to: 0.9; duration: Theme.normal; easing.type: Easing.InQuad }
                }
            }
        }
    }
    PlainButton {
        id: back
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: Theme.gapMedium }
        text: "Retour"
        handler: "OnBack"
        FocusOrder.leaves: true
    }
}
