/*
 * Goes through the whole app by tapping in a single test, then requires every slot of the main
 * scene to be among the views that were entered and left. The tours share one running app, so each
 * starts from the screen and the session that the one before it left behind, and their order
 * cannot be changed freely. See, Pass and PassModal do the checking on the way: they wait for a
 * view, walk it by Tab the first time, leave it and write its name into the visited set. A view
 * that is left in some other way is added to that set by hand.
 */
#include "accounts/signup/RegisterPanels.h"
#include "platform/video/VideoPlayer.h"
#include "rewards/lootbox/DailyModal.h"
#include "rewards/lootbox/ReturnModal.h"
#include "shell/loading/LoadingPanel.h"
#include "support/Journey.h"

namespace {

/// Tours the app by tapping, and keeps track of the slots of the main scene that it entered and left.
class EveryScreen : public Journey {
protected:
    EveryScreen()
        : Journey({"JUBOLARK_COMPUTER_WAIT_MS=100", "JUBOLARK_COMPUTER_SKILL=0", "JUBOLARK_DUEL_START_MS=0",
                   "JUBOLARK_DUEL_TICK_MS=5000"}) {}

    /// Waits until the view is on top and usable. The first time, every control that a tap reaches on it must
    /// be reached by Tab too.
    void See(const QString& view) {
        WaitFor([&] { return IsVisible(view) && !Busy().IsShown(); }, view);
        // The exchange marks the view as walked and returns the earlier value. A new entry starts
        // as false, so the first visit goes on to the Tab check and later ones stop here.
        if (std::exchange(walked[view], true)) return;
        Draw();
        EXPECT_EQ(UnreachedByTab(), QStringList()) << "by Tab on " << qPrintable(view);
    }
    /// No view is a dead end: one of its own controls, or of the bars around it, leads away.
    void Pass(const QString& view, const QString& control) {
        // The control is given whole, as it may sit on a bar outside the view. Where it leads is
        // not checked here: the caller names the next view. The name is noted only after the view
        // has gone.
        See(view);
        Tap(control);
        WaitFor([&] { return !IsVisible(view); }, "a way out of " + view);
        visited << view;
    }
    // Prefixes the control with the modal's name, so that the tap cannot land on a namesake below
    // it: PassModal("IntroModal") taps "IntroModal/Fermer".
    void PassModal(const QString& modal, const QString& control = "Fermer") {
        Pass(modal, modal + '/' + control);
    }
    void PassToHub(const QString& screen) {
        Pass(screen, "Retour aux espaces");
        See("HomePartnerPanel");
    }
    /// The end of the clip would close the view before the tap does.
    void HoldTheClipOf(const QString& view) {
        // The view has to be up before its player is looked for, and it must hold a VideoPlayer.
        // The Pass that follows calls See again, which then only waits.
        See(view);
        Find(view)->findChild<VideoPlayer*>()->Pause();
    }

    void TourTheStartScreens();
    void TourTheSignIn();
    void TourTheHub();
    void TourTheSideMenu();
    void TourASpace();
    void TourTheGames();
    void TourTheAlternatives();

    // Compared with ViewClass() at the end of the test, so the names given to Pass and PassModal
    // must be the class names of the views.
    QSet<QString> visited;
    QHash<QString, bool> walked;
};

void EveryScreen::TourTheStartScreens() {
    // Half a Facebook sign-up leaves a pair that the server does not know, so the next re-login fails.
    StartApp();
    PassModal("IntroModal");
    Tap("Se connecter");
    Tap("ConnexionPanel/Facebook");
    Tap("StandInSheet/OnAccept");
    PassModal("InscriptionFacebookModal");
    Config().accept = true;
    QuitApp();
    StartApp();

    See("MenuPanel");
    Tap("MenuPanel/Facebook");
    Tap("StandInSheet/OnAccept");
    Pass("RegisterFacebookPanel", "Retour");
    // LoginPanel opens here and is passed last, since ForgotPanel and RegisterPanel both come back
    // to it.
    Pass("MenuPanel", "OnJuboButton");
    Tap("LoginPanel/OnForgot");
    Pass("ForgotPanel", "Retour");
    Tap("LoginPanel/OnRegister");
    Pass("RegisterPanel", "Retour");
    Pass("LoginPanel", "Retour");

    See("HomePartnerPanel");
    // No tap leaves the loading panel, so Pass cannot record it. That it was built shows that the
    // start went through it.
    EXPECT_NE(Gui().GetIfBuilt<LoadingPanel>(), nullptr);
    visited << "LoadingPanel";  // It ends by itself.
}

// ConnexionPanel stays beneath the modals opened from it, so it is passed only after them.
void EveryScreen::TourTheSignIn() {
    Tap("Se connecter");
    Tap("ShowForgotModal");
    PassModal("ForgotModal");
    Tap("ConnexionPanel/OnRegister");
    PassModal("InscriptionModal");
    Tap("ConnexionPanel/Apple");
    Tap("StandInSheet/OnAccept");
    PassModal("InscriptionAppleModal");
    Pass("ConnexionPanel", "Plus tard");

    SignIn("jubo", false);
    Pass("DailyPanel", "Ouvrir le coffre");
    PassModal("AnnouncementModal");
    server.Post("quiet", {{"username", "jubo"}});
    Config().announcements.clear();  // The unread ones would come back at each return to the hub.
}

// The screens form a chain in which the control that leaves one opens the next: "Actus" leaves
// HomePartnerPanel and brings up HomeActuPanel. Moving a line breaks the route.
void EveryScreen::TourTheHub() {
    Pass("HomePartnerPanel", "Actus");
    Pass("HomeActuPanel", "HomeActuPanel/Vos envies");
    Pass("HomeGiftPanel", "Concours");
    Tap("Une console de jeux");
    PassModal("JuboContestModal");
    Pass("HomeContestPanel", "Boutique");
    Tap("Convertir mes bananes");
    PassModal("ConvertModal");
    Pass("ShopPanel", "Carte");
    See("MapPanel");
    Tap("ShowCommunityModal");
    PassModal("CommunityModal");
    Pass("MapPanel", "Notifications");
    Pass("NotifsPanel", "Répondre aux demandes");
    See("NotificationPanel");
    // At least one row must exist, as back() may not be called on an empty list.
    Tap(FindAll("NotificationRow").back());
    PassModal("MessageModal");
    PassToHub("NotificationPanel");

    Press(Qt::Key_Escape);
    // Staying keeps the app running for the tours that follow.
    PassModal("AppQuitModal", "OnStay");
}

void EveryScreen::TourTheSideMenu() {
    // Only the first entry names its type; the braced ones after it take the type deduced from it.
    for (const auto& [entry, screen] : {std::pair("Mon profil", "ProfilePanel"),
                                        {"Mes coordonnées", "EditProfilePanel"},
                                        {"Mes statistiques", "MyStatsPanel"},
                                        {"Mes succès", "AchievementPanel"},
                                        {"Classement", "LeaderboardPanel"},
                                        {"Mes achats", "ShoppingPanel"},
                                        {"Mes gains", "UserGiftPanel"},
                                        {"Donner mon avis", "FeedbackPanel"},
                                        {"Écrire à la tribu", "TribuPanel"}}) {
        ChooseInMenu(entry);
        PassToHub(screen);
    }
    for (const auto& [entry, modal, control] : {std::tuple("Code partenaire", "CodePromoModal", "Fermer"),
                                                {"Comment jouer", "PlaybookModal", "Fermer"},
                                                {"Réinitialiser", "ReinitModal", "OnBack"},
                                                {"Se déconnecter", "DisconnectModal", "OnBack"}}) {
        ChooseInMenu(entry);
        PassModal(modal, control);
    }
    ChooseInMenu("Tutoriel vidéo");
    HoldTheClipOf("TutoModal");
    PassModal("TutoModal");
}

void EveryScreen::TourASpace() {
    // This space stops at CGUPanel, which is left without accepting. The tour therefore goes on in
    // aubelac, which opens on PartnerHomePanel.
    EnterSpace("valbrune");
    Tap("showPrivacy");
    PassModal("PrivacyModal");
    PassToHub("CGUPanel");

    EnterSpace("aubelac");
    Tap("aubelac-echarpe");
    PassModal("ProductModal");
    Pass("PartnerHomePanel", "Envies");
    Pass("PartnerGiftPanel", "Carte");
    See("PartnerMapPanel");
    Tap("ShowJubozoneModal");
    PassModal("JubozoneModal");
    Pass("PartnerMapPanel", "Concours");
    Pass("PartnerContestPanel", "Participer");
    Tap("Un maillot dédicacé");
    PassModal("PartnerContestModal");

    Tap("Le cadeau du jour de match");
    PassModal("ContestPartnerModal", "OnBuy");
    WaitForVisible("question");
    Tap("Abandonner");
    // Giving up is declined, because answer1 below needs the question still open.
    PassModal("DuelQuestionQuitModal", "Continuer à jouer");
    Tap("answer1");
    PassModal("DuelQuestionInfoModal", "Continuer");
    Pass("DuelQuestionPanel", "DuelQuestionPanel/Retour");
}

// Starts inside the space, and each game comes back to where "Jouer" can be tapped again.
// GamemodeModal is passed once; after that its buttons are tapped directly.
void EveryScreen::TourTheGames() {
    Tap("Jouer");
    PassModal("GamemodeModal", "Quiz");
    Pass("TriviaPanel", "Quitter");
    Tap("Jouer");
    Tap("OnVideo");
    HoldTheClipOf("VideoPanel");
    Pass("VideoPanel", "VideoPanel/OnBack");

    Tap("Jouer");
    Tap("onDuelStart");
    PassModal("DuelModal", "OnDuelRandom");
    See("DuelPanel");
    WaitForVisible("question");
    Tap("Abandonner");
    PassModal("DuelQuitModal", "Continuer à jouer");
    Tap(server.RightAnswerTo(Text("question")));
    PassModal("DuelInfoModal", "duelAgain");
    EXPECT_EQ(Screen(), "PartnerHomePanel");
    // It was left through duelAgain, a button of the modal above it, so Pass never recorded it.
    // The choice of an opponent is open again by now, which is why OnDuelFriend can be tapped
    // next.
    visited << "DuelPanel";

    Tap("OnDuelFriend");
    Tap("ButtonBackgroundDelete");
    // Refusing keeps the friend.
    PassModal("AcceptRefuseModal", "OnRefuse");
    PassToHub("FriendPanel");
}

/// These only stand in for another view, so no control opens them. They are no dead ends either.
void EveryScreen::TourTheAlternatives() {
    Gui().Open("ConnexionModal");
    PassModal("ConnexionModal");
    Gui().Open("TriviaQuitModal");
    PassModal("TriviaQuitModal", "OnDuelQuit");
    // These views need arguments, so they are shown by type rather than by name as with Open.
    Gui().ShowModal<ReturnModal>(*Lootbox::Get("jour-3"), "8");
    PassModal("ReturnModal");
    Gui().ShowModal<DailyModal>(*Lootbox::Get("jour-3"));
    Tap("OnTake");
    PassModal("DailyModal", "Sortir");
    Gui().ShowPanel<RegisterApplePanel>("token", "demo", "camille@courriel.example", true);
    Pass("RegisterApplePanel", "Retour");
    See("HomePartnerPanel");
    Gui().Open("AcceptModal");
    Tap("AcceptModal/toggle");
    PassModal("AcceptModal", "OnAccept");
}

TEST_F(EveryScreen, IsReachedAndLeftByTapping) {
    TourTheStartScreens();
    TourTheSignIn();
    TourTheHub();
    TourTheSideMenu();
    TourASpace();
    TourTheGames();
    TourTheAlternatives();

    // The slots come from the running app, so a view added to the scene fails here until a tour
    // passes it. EXPECT lets the loop name all the views left out, not just the first.
    for (const LayoutSlot* slot : Gui().Slots())
        EXPECT_TRUE(visited.contains(slot->ViewClass()))
            << qPrintable(slot->ViewClass()) << " is not on the tour";
}

}  // namespace
