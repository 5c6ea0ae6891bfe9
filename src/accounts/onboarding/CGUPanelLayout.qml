import QtQuick
import QtQuick.Layouts
import JuboLark

CGUPanel {
    logo: crest
    background: backdrop

    Picture { id: backdrop; anchors.fill: parent; art: "jungle"; fit: Picture.Cover }

    Card {
        anchors.centerIn: parent
        width: Math.min(parent.width - 2 * Theme.gapLarge, Theme.dialogWidth)
        padding: Theme.gapLarge

        Picture { id: crest; art: "shield"; Layout.fillWidth: true; Layout.preferredHeight: Theme.illustration }
        Heading { text: "Rejoignez cet espace !"; centered: true }
        TextLabel {
            text: "Acceptez ses conditions pour jouer, gagner des bananes et participer à ses concours."
            centered: true
        }
        AccentButton { text: "Lire les conditions"; handler: "showPrivacy"; Layout.topMargin: Theme.gapSmall }
        // The top bar's logo goes back to the spaces too.
        AccentButton { text: "Plus tard"; handler: "ShowHomePartner" }
    }
}
