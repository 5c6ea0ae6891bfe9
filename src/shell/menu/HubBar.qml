import QtQuick
import JuboLark

BottomBar {
    id: bar

    required property string currentView

    objectName: "HomePartner#HomeActu#HomeContest#HomeGift#Leaderboard#Map#ShopPanelST"

    BarTab { text: "Espaces"; icon: "stadium"; view: "HomePartnerPanel"; currentView: bar.currentView; handler: "ShowHomePartner" }
    BarTab { text: "Actus"; icon: "newspaper"; view: "HomeActuPanel"; currentView: bar.currentView }
    BarTab { text: "Concours"; icon: "emoji_events"; view: "HomeContestPanel"; currentView: bar.currentView }
    BarTab { text: "Carte"; icon: "map"; view: "MapPanel"; currentView: bar.currentView; handler: "ShowMapPanel" }
    BarTab { text: "Boutique"; icon: "storefront"; view: "ShopPanel"; currentView: bar.currentView; handler: "OpenSignedIn" }
}
