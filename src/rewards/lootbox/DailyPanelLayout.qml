import QtQuick
import QtQuick.Layouts
import JuboLark

DailyPanel {
    id: screen

    slides: controls
    day: dayNumber
    weeklength: dayLine
    reward: rewardLine
    productname: contestName
    productContainer: current
    otherProductContainer: neighbours
    productTemplate: ContestCarouselTile { anchors.fill: parent }
    otherProductTemplate: ContestCarouselTile { implicitWidth: Theme.thumbnail; implicitHeight: Theme.answerHeight; radius: Theme.radiusSmall }
    noContestTemplate: EmptyState { width: parent.width; art: "trophy"; small: true; text: "Aucun concours ce mois-ci." }

    Picture { anchors.fill: parent; art: "jungle"; fit: Picture.Cover }

    ScrollList {
        anchors { fill: parent; bottomMargin: actions.height + Theme.gapMedium }
        spacing: Theme.gapSmall

        Heading { text: "Votre coffre du jour"; fontSize: Theme.fontTitle; centered: true }
        GlowingChest { implicitHeight: screen.height > Theme.tallScreen ? Theme.illustration + Theme.touch : Theme.answerHeight }
        Heading { id: rewardLine; objectName: "reward"; fontSize: Theme.fontHuge; centered: true }
        Group {
            id: dayLine

            Phrase {
                Layout.alignment: Qt.AlignHCenter
                spacing: Theme.gapTiny

                TextLabel { text: "Jour"; bold: true }
                TextLabel { id: dayNumber; objectName: "day"; bold: true }
                TextLabel { text: "sur 7"; bold: true }
            }
        }
        Card {
            Caption { text: "À gagner ce mois-ci"; bold: true; centered: true }
            Item {
                implicitHeight: Theme.illustration + Theme.gapLarge
                Layout.fillWidth: true

                SceneObject {
                    id: neighbours
                    objectName: "OtherProductContainer"
                    anchors.fill: parent
                    spawnArea: sides
                    opacity: 0.6

                    Row { id: sides; anchors.verticalCenter: parent.verticalCenter; spacing: parent.width - 2 * Theme.thumbnail }
                }
                SceneObject {
                    id: current
                    objectName: "productContainer"
                    anchors { fill: parent; leftMargin: Theme.thumbnail + Theme.gapSmall; rightMargin: Theme.thumbnail + Theme.gapSmall }
                }
                PageSwipe { show: controls }
            }
            // The contest's tile above is named after it.
            TextLabel { id: contestName; objectName: "productname"; bold: true; centered: true; maxLines: 1; Accessible.ignored: true }
            SlideControls { id: controls; active: count > 0 }
        }
    }
    RowLayout {
        id: actions
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: Theme.gapMedium }
        spacing: Theme.gap

        PlainButton { text: "Plus tard"; handler: "OnBack"; FocusOrder.leaves: true }
        // What the screen is for: the prizes above are a step back.
        JuboButton { text: "Ouvrir le coffre"; handler: "OnAccept"; FocusOrder.first: true }
    }
}
