import QtQuick
import QtQuick.Layouts
import JuboLark

MenuController {
    id: menu

    required property bool signedIn
    required property bool notificationsOn
    required property bool inSpace
    readonly property Picture backdrop: backdropPicture
    readonly property Picture spaceLogo: spaceLogoPicture
    readonly property Picture league: leaguePicture
    readonly property LabelBase pseudo: pseudoLabel
    readonly property LabelBase points: pointsLabel
    readonly property LabelBase level: levelLabel
    readonly property SceneObject disconnectBtn: disconnect
    readonly property SceneObject sendConfirmationButton: confirmation
    readonly property SceneObject separator1: above
    readonly property SceneObject separator2: below

    component Section: Caption {
        bold: true
        Layout.topMargin: Theme.gap
        Layout.leftMargin: Theme.gapSmall
    }
    component Line: SceneObject {
        implicitHeight: Theme.stroke
        Layout.fillWidth: true

        Rectangle { anchors.fill: parent; color: Theme.line }
    }

    objectName: "GlobalDTRightMenuST"
    active: false
    Layer.open: !menu.closed
    // Nothing of the menu is drawn to close it but what it covers: Escape closes it as a press outside does.
    Layer.closesOnEscape: true
    Layer.onEscaped: outside.Click()
    slideMilliseconds: Theme.normal

    // The screen under the open menu stays still: a wheel that the menu's list does not take stops here.
    WheelHandler {}

    Graphic {
        id: outside

        objectName: "Outside"
        anchors.fill: parent
        handler: "Close"
        triggersOnPress: true
        opacity: drawer.reveal

        Rectangle { anchors.fill: parent; color: Theme.scrim }
    }
    Graphic {
        id: drawer

        property real reveal: menu.closed ? 0 : 1

        x: Math.round(parent.width - reveal * width)
        width: Math.min(Theme.drawerWidth, parent.width - Theme.touch)
        height: parent.height
        tappable: true
        Accessible.role: Accessible.Pane
        Accessible.name: "Menu"

        Behavior on reveal { NumberAnimation { duration: Theme.normal; easing.type: Easing.OutCubic } }

        Rectangle { anchors.fill: parent; color: Theme.surface }
        Picture {
            id: backdropPicture
            width: parent.width
            height: Theme.headerHeight
            art: "leaves"
            fit: Picture.Cover

            Card {
                anchors.centerIn: parent
                width: parent.width - 2 * Theme.gap
                padding: Theme.gapSmall

                RowLayout {
                    Art { id: leaguePicture; art: "jubo-head"; size: Theme.touch }
                    ColumnLayout {
                        spacing: 0

                        TextLabel { id: pseudoLabel; objectName: "pseudo"; active: menu.signedIn; bold: true; maxLines: 1 }
                        TextLabel { active: !menu.signedIn; text: "Bienvenue !"; bold: true }
                        Row {
                            spacing: Theme.gapSmall
                            visible: menu.signedIn

                            Caption { id: levelLabel }
                            Caption { id: pointsLabel }
                        }
                    }
                    Art { id: spaceLogoPicture; active: menu.inSpace; size: Theme.iconLarge }
                }
            }
        }
        ScrollList {
            anchors { fill: parent; topMargin: backdropPicture.height }
            padding: Theme.gapSmall
            spacing: 0

            MenuEntry { active: !menu.signedIn; text: "Se connecter"; icon: "login"; handler: "Open"; argument: "ConnexionPanel" }
            MenuEntry { active: !menu.signedIn; text: "Mon compte JuboLark"; icon: "badge"; handler: "Open"; argument: "LoginPanel" }
            Line { id: above }
            MenuEntry { id: confirmation; text: "Confirmer mon e-mail"; icon: "mark_email_unread"; handler: "ShowSendMailConfirmModal" }
            Line { id: below }
            MenuEntry { active: menu.inSpace; text: "Changer d'espace"; icon: "swap_horiz"; handler: "ShowHomePartner" }

            Section { text: "Mon compte" }
            MenuEntry { text: "Mon profil"; icon: "person"; handler: "OpenSignedIn"; argument: "ProfilePanel" }
            MenuEntry { text: "Mes coordonnées"; icon: "edit"; handler: "ShowEditProfilePanel" }
            MenuEntry { text: "Mes statistiques"; icon: "insights"; handler: "ShowMyStatsPanel" }
            MenuEntry { text: "Mes succès"; icon: "military_tech"; handler: "OpenSignedIn"; argument: "AchievementPanel" }
            MenuEntry { text: "Mes demandes"; icon: "inbox"; handler: "OpenSignedIn"; argument: "NotificationPanel" }

            Section { text: "Jouer" }
            MenuEntry { text: "Duel"; icon: "bolt"; handler: "ShowDuelModal" }
            MenuEntry { text: "Classement"; icon: "leaderboard"; handler: "Open"; argument: "LeaderboardPanel" }
            MenuEntry { text: "Vos envies"; icon: "favorite"; handler: "Open"; argument: "HomeGiftPanel" }

            Section { text: "Récompenses" }
            MenuEntry { text: "Mes achats"; icon: "shopping_bag"; handler: "ShowShoppingPanel" }
            MenuEntry { text: "Mes gains"; icon: "redeem"; handler: "OpenSignedIn"; argument: "UserGiftPanel" }
            MenuEntry { text: "Code partenaire"; icon: "confirmation_number"; handler: "ShowCodePromoModal" }

            Section { text: "Aide" }
            MenuEntry { text: "Comment jouer"; icon: "menu_book"; handler: "ShowPlaybookModal" }
            MenuEntry { text: "Tutoriel vidéo"; icon: "smart_display"; handler: "ShowTutoModal" }
            MenuEntry { text: "Donner mon avis"; icon: "rate_review"; handler: "ShowFeedbackPanel" }
            MenuEntry { text: "Écrire à la tribu"; icon: "forum"; handler: "OpenSignedIn"; argument: "TribuPanel" }
            MenuEntry { text: "Conditions d'utilisation"; icon: "gavel"; handler: "OnCGU" }

            Section { text: "Nous suivre" }
            MenuEntry { text: "Facebook"; icon: "thumb_up"; handler: "OpenFacebook" }
            MenuEntry { text: "Twitter"; icon: "tag"; handler: "OpenTwitter" }
            MenuEntry { text: "Instagram"; icon: "photo_camera"; handler: "OpenInstagram" }

            Section { text: "Réglages" }
            MenuEntry {
                active: menu.signedIn
                id: alerts
                text: "Alertes en direct"
                icon: "notifications"
                handler: "ToggleNotif"
                closesMenu: false
                checkable: true
                checked: menu.notificationsOn

                Icon {
                    name: alerts.checked ? "toggle_on" : "toggle_off"
                    color: alerts.checked ? Theme.success : Theme.inkSoft
                    size: Theme.iconLarge
                }
            }
            MenuEntry { text: "Réinitialiser"; icon: "restart_alt"; handler: "ShowReinitModal" }
            MenuEntry { id: disconnect; text: "Se déconnecter"; icon: "logout"; handler: "ShowDisconnectModal" }
        }
    }
}
