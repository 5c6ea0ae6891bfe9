/*
 * Follows the main path from the guest's home through sign-in, a space and a quiz, then takes the
 * system dialogs. Each test launches the app anew. The first one kills the server halfway, because
 * some screens last only while nothing answers, so its later steps cannot rely on a reply.
 */
#include "rewards/notifications/Notifs.h"
#include "shell/menu/SystemModals.h"
#include "support/Journey.h"

TEST_F(Screenshots, StartAndSignIn) {
    Launch();
    Shoot("HomePartnerPanel-guest");
    Tap("Se connecter");
    Shoot("ConnexionPanel");
    ChooseInMenu("Mon compte JuboLark");
    Shoot("LoginPanel");

    server.Kill();  // The start and loading screens then stay on view.
    // With a token set, the start screen has a re-login to send, which the killed server cannot
    // answer.
    Config().appToken = "expired";
    Gui().Open("MenuPanel");
    // The busy overlay would otherwise cover the start screen in the picture.
    Busy().Hide();
    Shoot("MenuPanel");
    Gui().Open("LoadingPanel");
    Shoot("LoadingPanel");
    Busy().ShowNotice("", "L'application est en maintenance: retour à 14 h", "Retour");
    Shoot("LoadingIndicator");
    Tap("Retour");  // Nothing else closes the notice.

    // Opened again to begin a fresh wait, which has to go unanswered for some time before the
    // notice appears.
    Gui().Open("MenuPanel");
    WaitFor([this] { return Shows("Vérifier votre connexion internet"); }, "the connection notice");
    Shoot("ConnectionNotice");
}

TEST_F(Screenshots, MainRoad) {
    Launch();
    SignIn();
    Shoot("HomePartnerPanel");
    for (int presses = 0; presses < 3; ++presses) Press(Qt::Key_Tab);
    Shoot("HomePartnerPanel-keyboard");
    Tap("ShowMenu");
    Shoot("SideMenu");
    Tap("Mes succès");
    Shoot("AchievementPanel");
    Tap("ShowHomePartner");

    EnterSpace("valbrune");
    Shoot("CGUPanel");
    Tap("showPrivacy");
    Tap("CGUAccept");
    Shoot("PrivacyModal");
    Tap("PrivacyModal/OnAccept");
    WaitForScreen("PartnerHomePanel");
    Shoot("PartnerHomePanel");
    Tap("Jouer");
    Shoot("GamemodeModal");
    Tap("Quiz");
    WaitForScreen("TriviaPanel");
    Shoot("TriviaPanel");
    Tap("answer1");
    WaitForVisible("again");
    Shoot("TriviaPanel-answered");
}

TEST_F(Screenshots, SystemModals) {
    Launch();
    for (const QString modal : {"AppQuitModal", "DisconnectModal", "ReinitModal", "ConnexionModal",
                                "AcceptModal", "TriviaQuitModal"}) {
        Gui().Open(modal);
        Shoot(modal);
        // Each dialog is hidden before the next opens, so the pictures do not show them stacked.
        Gui().HideModal(modal);
    }
    Notifs message;
    message.info = "Bravo pour ta série de victoires ! On se retrouve samedi au stade pour une revanche ?";
    Gui().ShowModal<MessageModal>(message);
    Shoot("MessageModal");
}
