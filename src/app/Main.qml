import QtQuick
import JuboLark

// The main scene: the managers, and a slot for each screen and modal.
MainManager {
    id: app

    component FullScreen: LayoutSlot { anchors.fill: parent }
    component UnderTopBar: FullScreen { anchors.topMargin: Theme.barHeight }
    component BetweenBars: UnderTopBar { anchors.bottomMargin: Theme.tabBarHeight }

    objectName: "MainManager"
    anchors.fill: parent
    z: 1  // Over a game's scene, for the overlay and the toasts.

    logo: "logo"
    logoBack: "logo-back"
    logoImage: topBar.logo
    avatarImage: topBar.avatar
    bananas: topBar.bananas
    ananas: topBar.ananas
    leagueImage: sideMenu.league
    points: sideMenu.points
    level: sideMenu.level
    logoNamespaceImage: sideMenu.spaceLogo
    backgroundImage: sideMenu.backdrop
    onBarsChanged: {
        Theme.accent = spacePrimary.valid ? spacePrimary : Theme.mint;
        Theme.accentSecond = spaceSecondary.valid ? spaceSecondary : Theme.banana;
        Theme.accentText = spacePrimary.valid && spaceText.valid ? spaceText : Theme.ink;
    }

    DataManager {}
    HTTPManager {}
    SocketManager {}
    UserRefresh {}
    BoostManager {}
    FacebookManager {}
    AppleManager {}

    GuiManager {
        id: gui

        objectName: "GuiManager"
        anchors.fill: parent
        root: layoutRoot
        pseudo: sideMenu.pseudo
        disconnectBtn: sideMenu.disconnectBtn
        sendConfirmationButton: sideMenu.sendConfirmationButton
        separator1: sideMenu.separator1
        separator2: sideMenu.separator2

        SceneObject {
            id: layoutRoot

            objectName: "Root"
            anchors.fill: parent

            // Start and sign-in
            FullScreen { view: "MenuPanel" }
            FullScreen { view: "LoadingPanel" }
            FullScreen { view: "LoginPanel" }
            FullScreen { view: "ForgotPanel" }
            FullScreen { view: "RegisterPanel" }
            FullScreen { view: "RegisterFacebookPanel" }
            FullScreen { view: "RegisterApplePanel" }
            UnderTopBar { view: "ConnexionPanel" }

            // Profile and ranking
            UnderTopBar { view: "AchievementPanel" }
            UnderTopBar { view: "ProfilePanel" }
            UnderTopBar { view: "EditProfilePanel" }
            UnderTopBar { view: "MyStatsPanel" }
            BetweenBars { view: "LeaderboardPanel" }
            UnderTopBar { view: "FeedbackPanel" }
            UnderTopBar { view: "TribuPanel" }

            // Partner spaces
            BetweenBars { view: "HomePartnerPanel" }
            BetweenBars { view: "HomeActuPanel" }
            BetweenBars { view: "HomeContestPanel" }
            BetweenBars { view: "HomeGiftPanel" }
            BetweenBars { view: "PartnerHomePanel" }
            BetweenBars { view: "PartnerContestPanel" }
            BetweenBars { view: "PartnerGiftPanel" }
            UnderTopBar { view: "CGUPanel" }

            // Games
            UnderTopBar { view: "TriviaPanel" }
            UnderTopBar { view: "DuelPanel" }
            UnderTopBar { view: "DuelQuestionPanel" }
            UnderTopBar { view: "FriendPanel" }
            UnderTopBar { view: "VideoPanel" }

            // Rewards
            BetweenBars { view: "ShopPanel" }
            UnderTopBar { view: "ShoppingPanel" }
            UnderTopBar { view: "NotifsPanel" }
            UnderTopBar { view: "NotificationPanel" }
            UnderTopBar { view: "DailyPanel" }
            UnderTopBar { view: "UserGiftPanel" }

            // Reward zones
            BetweenBars { view: "MapPanel" }
            BetweenBars { view: "PartnerMapPanel" }

            TopBar {
                id: topBar
                width: parent.width
                showsUser: !gui.hasUserHeader
                signedIn: app.signedIn
                title: app.spaceLabel
            }
            HubBar { anchors.bottom: parent.bottom; width: parent.width; currentView: gui.currentView }
            PartnerBar { anchors.bottom: parent.bottom; width: parent.width; currentView: gui.currentView }
            SideMenu {
                id: sideMenu
                anchors.fill: parent
                signedIn: app.signedIn
                notificationsOn: app.notificationsOn
                inSpace: app.inSpace
            }

            // The shell's modals
            FullScreen { view: "AppQuitModal" }
            FullScreen { view: "DisconnectModal" }
            FullScreen { view: "ReinitModal" }
            FullScreen { view: "MessageModal" }

            // Account modals
            FullScreen { view: "ConnexionModal" }
            FullScreen { view: "ForgotModal" }
            FullScreen { view: "InscriptionModal" }
            FullScreen { view: "InscriptionFacebookModal" }
            FullScreen { view: "InscriptionAppleModal" }
            FullScreen { view: "AcceptModal" }
            FullScreen { view: "PrivacyModal" }
            FullScreen { view: "IntroModal" }
            FullScreen { view: "PlaybookModal" }
            FullScreen { view: "TutoModal" }

            // Partner modals
            FullScreen { view: "AnnouncementModal" }
            FullScreen { view: "JuboContestModal" }
            FullScreen { view: "PartnerContestModal" }
            FullScreen { view: "ContestPartnerModal" }

            // Game modals
            FullScreen { view: "GamemodeModal" }
            FullScreen { view: "TriviaQuitModal" }
            FullScreen { view: "DuelModal" }
            FullScreen { view: "DuelInfoModal" }
            FullScreen { view: "DuelQuitModal" }
            FullScreen { view: "DuelQuestionInfoModal" }
            FullScreen { view: "DuelQuestionQuitModal" }
            FullScreen { view: "AcceptRefuseModal" }

            // Reward modals
            FullScreen { view: "ProductModal" }
            FullScreen { view: "CodePromoModal" }
            FullScreen { view: "ConvertModal" }
            FullScreen { view: "DailyModal" }
            FullScreen { view: "ReturnModal" }

            // Map modals
            FullScreen { view: "JubozoneModal" }
            FullScreen { view: "CommunityModal" }
        }

        NotifBanner { anchors { fill: parent; topMargin: Theme.barHeight } currentNotifImage: topBar.bell }
    }

    BusyOverlay { anchors.fill: parent }
    StandInDialog { anchors.fill: parent }
    ToastBubble { anchors.fill: parent }
}
