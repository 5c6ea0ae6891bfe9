import QtQuick
import QtQuick.Layouts
import JuboLark

BottomBar {
    id: bar

    required property string currentView

    objectName: "PartnerHome#PartnerContest#PartnerGift#PartnerMapPanelST"

    BarTab { text: "Accueil"; icon: "home"; view: "PartnerHomePanel"; currentView: bar.currentView }
    BarTab { text: "Concours"; icon: "emoji_events"; view: "PartnerContestPanel"; currentView: bar.currentView }
    JuboButton { text: "Jouer"; handler: "ShowGamemodeModal"; Layout.fillWidth: false; Layout.margins: Theme.gapTiny }
    BarTab { text: "Envies"; icon: "favorite"; view: "PartnerGiftPanel"; currentView: bar.currentView }
    BarTab { text: "Carte"; icon: "map"; view: "PartnerMapPanel"; currentView: bar.currentView; handler: "ShowPartnerMapPanel" }
}
