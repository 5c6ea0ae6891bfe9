/*
 * Plays the life of an account from end to end, with the app's own screens and a development
 * server: signing up, editing the profile, signing in again, and following links. Tests act
 * through taps and typing, then check the screen, the configuration and the requests that the
 * server has logged. Restarting the app is the usual proof that something was kept and not merely
 * still on view. The server's maintenance mode is used to make a sign-in fail, and one test starts
 * the real executable to see how a second launch hands over its link.
 */
#include <QFile>

#include "platform/scene/SceneManager.h"
#include "platform/services/Toast.h"
#include "platform/storage/Folders.h"
#include "shell/MainManager.h"
#include "support/Journey.h"

class AccountJourney : public Journey {
protected:
    /// From the wizard's step of the names to the hub.
    void FinishWizard(const QString& username) {
        Type("secondName", "Roux");
        Type("firstName", "Zoé");
        while (!IsVisible("CGU")) Tap("PageNext");
        // The loop above turns as many pages as there are before the terms, leaving them as they
        // stand, so it does not depend on their number.
        Tap("CGU");
        Tap("ConfirmedInscription");
        // The account comes with the server's answer, so the user must not be read before this
        // wait is over.
        WaitFor([] { return Config().SignedInUser(); }, "the new account");
        EXPECT_EQ(Config().user->username, username);
        // A restart, so that the day's loot box does not come in the way at a moment of its own.
        server.Post("quiet", {{"username", username}});
        Restart();
    }

    // Quits before launching, so that the new run has only what was stored or what the server
    // knows.
    void Restart() {
        QuitApp();
        Launch();
    }
};

TEST_F(AccountJourney, SignsUpEditsTheProfileAndFindsItAfterARestart) {
    Launch();
    Tap("Se connecter");
    Tap("Créer un compte");
    Type("InscriptionModal/user", "zoe");
    // The order is that of the calendar: back a page to reach 2001, then the year, the month and
    // the day. The profile shows the result below as "2001-03-05".
    for (const QString control : {"ShowCalendar", "Prev", "2001", "Mars", "5", "PageNext"})
        Tap("InscriptionModal/" + control);
    Type("InscriptionModal/email", "zoe@courriel.example");
    Type("InscriptionModal/password", Password);
    Type("InscriptionModal/passwordConfirm", Password);
    Press(Qt::Key_Return);
    FinishWizard("zoe");

    ChooseInMenu("Mes coordonnées");
    Type("locality", "Namur");
    Tap("Enregistrer");
    WaitForToast("Vos informations ont été enregistrées !");
    // Before a restart, the field could simply be showing what was typed into it.
    Restart();
    ChooseInMenu("Mon profil");
    EXPECT_EQ(Text("locality"), "Namur");
    EXPECT_EQ(Text("birthday"), "2001-03-05");
}

TEST_F(AccountJourney, AnUnconfirmedPlayerReadsBothMessagesOfASave) {
    Launch();
    SignIn("lila");
    ChooseInMenu("Mon profil");
    // Each message that the bubble shows, and when it goes.
    const auto* host = SceneManager::Current()->findChild<ToastHost*>();
    QStringList shown;
    QElapsedTimer clock;
    std::vector<qint64> since;
    // Connected before the tap, so that the first message cannot be missed. The signal also comes
    // when nothing is showing, and those calls are skipped.
    QObject::connect(host, &ToastHost::changed, &listener, [&] {
        if (!host->property("showing").toBool()) return;
        shown << host->property("message").toString();
        since.push_back(clock.elapsed());
    });
    clock.start();
    Tap("Enregistrer");
    WaitFor([&] { return shown.size() == 2; }, "the second message");
    EXPECT_EQ(shown, QStringList({"Vos informations ont été enregistrées !",
                                  "Un e-mail de confirmation vous a été envoyé."}));
    // The second message must wait its turn: at least 2000 ms lie between the two, enough to read
    // the first.
    EXPECT_GE(since.at(1) - since.at(0), 2000);
}

TEST_F(AccountJourney, SignsUpThroughTheFacebookStandIn) {
    Launch();
    Tap("Se connecter");
    Tap("OnFacebookButton");
    Tap("StandInSheet/OnAccept");
    Type("InscriptionFacebookModal/user", "zoe");
    // Facebook's path has its own first page, for the user name only, and joins the ordinary
    // wizard at the step of the names.
    Tap("PageNext");
    FinishWizard("zoe");
    EXPECT_EQ(Text("HomePartnerPanel/pseudo"), "zoe");
    EXPECT_EQ(server.Requests("fblogin").size(), 3);  // As a newcomer, once registered, and at the restart.
}

TEST_F(AccountJourney, AMaintenanceWaitsOverTheHubForItsButtonAndKeepsThePlayerSignedIn) {
    Launch();
    SignIn();
    server.Post("maintenance", {{"reason", "travaux"}});
    Restart();
    EXPECT_TRUE(Busy().IsShowing("L'application est en maintenance: travaux"));
    Tap("Retour");
    EXPECT_FALSE(Busy().IsShown());
    EXPECT_EQ(Screen(), "HomePartnerPanel");

    server.Post("maintenance", {{"reason", ""}});
    // Counted just before the restart, so that the check below sees that run's sign-in alone and
    // not the earlier ones.
    const size_t signIns = server.Requests("logintoken").size();
    Restart();
    EXPECT_EQ(server.Requests("logintoken").size(), signIns + 1);
    WaitFor([] { return Config().SignedInUser(); }, "the player signed in again");
    EXPECT_EQ(Config().user->username, "jubo");
}

TEST_F(AccountJourney, ALinkOpensItsPageAtLaunchAndInTheRunningApp) {
    Launch();
    SignIn();
    // The app in this process must be gone before the executable starts, as the first process
    // launched below has to be the one that keeps running.
    QuitApp();

    const auto launch = [](ChildProcess& process, const QString& target) {
        process.start(BUILD_DIR "/jubolark", {"jubolark://callback/oauth/jubolark?" + target});
    };
    const auto waitForOpening = [this](const QByteArray& screen) {
        WaitFor(
            [&] {
                // The app runs in another process, so its screen cannot be asked directly. Its
                // analytics file is read again at each try until the opening is recorded; a file
                // that does not exist yet just means waiting longer.
                QFile events(PersistentDataPath() + "/analytics.jsonl");
                return events.open(QIODevice::ReadOnly) && events.readAll().contains("open_" + screen);
            },
            screen);
    };
    ChildProcess running;
    launch(running, "FeedbackPanel/JuboLark");
    waitForOpening("FeedbackPanel");

    const size_t signIns = server.Requests("logintoken").size();
    // The malformed link goes first, so that the valid one also shows that the running app still
    // follows links. Each second process must pass on its link and end with code 0.
    for (const QString target : {"malformed", "EditProfilePanel/aubelac"}) {
        ChildProcess second;
        launch(second, target);
        ASSERT_TRUE(second.waitForFinished());
        EXPECT_EQ(second.exitCode(), 0);
    }
    waitForOpening("EditProfilePanel");
    // Two links, but one more sign-in: only the well-formed one causes it.
    EXPECT_EQ(server.Requests("logintoken").size(), signIns + 1);
}

TEST_F(AccountJourney, ALinkWhoseSignInCannotHappenLeavesTheHubAsItWas) {
    const auto follow = [this] {
        application->OnDeepLink.Raise("jubolark://callback/oauth/jubolark?PartnerHomePanel/valbrune");
    };
    // Shows that no partner's space was entered: the news opens with no current namespace and an
    // empty label.
    const auto expectGeneralNews = [this] {
        Tap("Actus");
        WaitForScreen("HomeActuPanel");
        EXPECT_FALSE(Config().currentNamespace);
        EXPECT_EQ(MainManager::Instance()->property("spaceLabel").toString(), "");
    };
    Launch();
    follow();
    expectGeneralNews();
    // With nobody signed in there is no token to send, so the link must not even reach the server.
    EXPECT_TRUE(server.Requests("logintoken").empty());

    SignIn();
    server.Post("maintenance", {{"reason", "travaux"}});
    follow();
    // The link is followed asynchronously, so the notice has to be awaited before it can be
    // dismissed.
    WaitFor([] { return Busy().IsShowing("L'application est en maintenance: travaux"); }, "the notice");
    Tap("Retour");
    expectGeneralNews();
    EXPECT_TRUE(Config().HasToken()) << "the server takes the token again once the maintenance is over";
}
