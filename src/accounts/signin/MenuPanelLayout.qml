import QtQuick
import QtQuick.Layouts
import JuboLark

MenuPanel {
    Picture { anchors.fill: parent; art: "jungle"; fit: Picture.Cover }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: Theme.gapLarge
        spacing: Theme.gap

        Picture { art: "jubo"; Layout.fillWidth: true; Layout.fillHeight: true; Layout.margins: Theme.gapLarge }
        Picture { art: "wordmark"; Layout.fillWidth: true; Layout.preferredHeight: Theme.thumbnail }
        TextLabel {
            text: "Jouez, gagnez des bananes et repartez avec des cadeaux !"
            centered: true
            bold: true
            Layout.bottomMargin: Theme.gapLarge
        }
        JuboButton { text: "Mon compte JuboLark"; handler: "OnJuboButton" }
        OutsideButtons { offersApple: false }
        LinkButton { text: "Continuer sans me connecter"; handler: "Open"; argument: "LoadingPanel" }
    }
}
