#include "support/ScreenTest.h"

namespace {

class ConnectionNoticeTest : public ScreenTest {
protected:
    static constexpr auto Notice = "Vérifier votre connexion internet";

    void SetUp() override {
        ScreenTest::SetUp();
        SignIn();
    }

    /// The start screen's re-login, under the busy overlay.
    void Restart() {
        Gui().Open("MenuPanel");
        Advance();
        ASSERT_EQ(http->Count("logintoken"), 1);
    }
    /// Lets time pass in half seconds, refusing each post at once as a stopped server does.
    void Refuse(Seconds duration) {
        for (Seconds passed{}; passed < duration; passed += 0.5s) {
            for (; http->Count("logintoken"); ++refusals) http->Take("logintoken").GiveNoResponse();
            Advance(0.5s);
        }
    }
    /// Waits for the re-login to be sent again, accepts it, as each one still awaited, and ends the loading.
    void Accept() {
        for (int wait = 0; wait < 20 && !http->Count("logintoken"); ++wait) Advance(0.5s);
        while (http->Count("logintoken"))
            http->Reply("logintoken", {{"success", true}, {"message", ""}, {"data", "token###u1"}});
        EXPECT_EQ(Screen(), "LoadingPanel");
        EXPECT_FALSE(Shows(Notice));
        FinishLoading();
    }
    void StartDuel() {
        Gui().ShowDuelModal();
        Tap("OnDuelRandom");
        socket->Reply("api:duel-joinqueue", {{"success", true}});
        socket->Push("api:duel-found", {{"hash", "h1"},
                                        {"enemy", {{"username", "bob"}}},
                                        {"question", "Combien ?"},
                                        {"answers", {"Un", "Deux", "Trois", "Quatre"}}});
        socket->Push("api:duel-start-h1");
        ASSERT_EQ(Screen(), "DuelPanel");
    }
    /// The duel's clock, once a second.
    void Tick(Seconds duration) {
        for (Seconds passed{}; passed < duration; passed += 1s) {
            socket->Push("api:duel-clock-h1", {{"time", 15}});
            Advance(1s);
        }
    }

    int refusals = 0;
};

TEST_F(ConnectionNoticeTest, TheStartSaysSoOnASilentServerAndGoesOnAsking) {
    const std::pair<const char*, std::function<void(Seconds)>> silences[] = {
        {"stopped", [this](Seconds duration) { Refuse(duration); }},
        {"frozen", [this](Seconds duration) { Advance(duration); }},
    };
    for (const auto& [silence, wait] : silences) {
        Restart();
        wait(9.5s);
        EXPECT_TRUE(Busy().IsShown()) << silence;
        EXPECT_FALSE(Shows(Notice)) << silence;
        wait(1s);
        EXPECT_TRUE(Shows(Notice)) << silence;
        const int before = refusals;
        wait(30s);
        EXPECT_TRUE(Shows(Notice)) << silence;
        EXPECT_GE(refusals - before + http->Count("logintoken"), QString(silence) == "stopped" ? 6 : 1)
            << "the re-login is still asked for";
        Accept();
    }
}

TEST_F(ConnectionNoticeTest, AnEmitLeftUnansweredOnAConnectedLinkIsSaidSoUntilItsReply) {
    Config().ClearCredentials();
    Gui().Open("ConnexionPanel");
    Type("ConnexionPanel/user", "ana");
    Type("ConnexionPanel/password", "banane");
    Press(Qt::Key_Return);
    ASSERT_EQ(socket->Count("api:login"), 1);
    Advance(9.5s);
    EXPECT_TRUE(Busy().IsShown());
    EXPECT_FALSE(Shows(Notice));
    Advance(1s);
    EXPECT_TRUE(Shows(Notice)) << "the link is up, but the server has said nothing since the emit";

    socket->Reply("api:login", {{"success", false}, {"message", "Mot de passe incorrect"}});
    EXPECT_FALSE(Shows(Notice));
    EXPECT_FALSE(Busy().IsShown());
}

TEST_F(ConnectionNoticeTest, AWaitGoesQuietOnAServerThatAnswersOrIsOnlyIdle) {
    Restart();
    Refuse(20s);
    ASSERT_TRUE(Shows(Notice));
    // Another request answered: the server speaks again, and is given its time anew.
    Http().SendHTTPRequest("feedback", {});
    http->Reply("feedback", {{"success", true}});
    EXPECT_FALSE(Shows(Notice));
    Refuse(9.5s);
    EXPECT_FALSE(Shows(Notice));
    Refuse(1s);
    EXPECT_TRUE(Shows(Notice));
    Accept();

    // The search for an opponent may last, while the server has nothing to say.
    Gui().ShowDuelModal();
    Tap("OnDuelRandom");
    socket->Reply("api:duel-joinqueue", {{"success", true}});
    Advance(60s);
    EXPECT_TRUE(Busy().IsCancellable());
    EXPECT_FALSE(Shows(Notice));
    // Cut from the server, it is said so over the search, which can still be cancelled.
    socket->SetConnected(false);
    Advance(9.5s);
    EXPECT_FALSE(Shows(Notice));
    Advance(1s);
    EXPECT_TRUE(Shows(Notice));
    EXPECT_TRUE(Shows("Recherche d'un adversaire"));
    socket->SetConnected(true);
    EXPECT_FALSE(Shows(Notice));
    EXPECT_TRUE(Busy().IsCancellable());
    Tap("Annuler");
    EXPECT_FALSE(Busy().IsShown());
}

TEST_F(ConnectionNoticeTest, ALiveDuelSaysSoWhenItsClockStopsButNotForAnAbsentOpponent) {
    StartDuel();
    Tick(20s);
    EXPECT_FALSE(Busy().IsShown());

    // The server holds the clock while the opponent is away.
    socket->Push("api:duel-enemyleave-h1");
    Advance(12s);
    EXPECT_FALSE(Shows(Notice));
    socket->Push("api:duel-enemyback-h1");
    Tick(3s);

    Advance(8.5s);  // 9.5 s since the last tick
    EXPECT_FALSE(Busy().IsShown());
    Advance(1s);
    EXPECT_TRUE(Shows(Notice));
    Tick(1s);
    EXPECT_FALSE(Busy().IsShown());

    socket->SetConnected(false);
    Advance(10s);
    EXPECT_TRUE(Shows(Notice));
    socket->SetConnected(true);
    EXPECT_FALSE(Busy().IsShown());

    socket->Push("api:duel-end-h1", {{"state", 2}});
    Advance(30s);
    EXPECT_FALSE(Shows(Notice));
}

TEST_F(ConnectionNoticeTest, EscapeStillOpensTheQuitModalOverTheNotice) {
    for (const bool inDuel : {false, true}) {
        inDuel ? StartDuel() : Restart();
        inDuel ? Advance(10s) : Refuse(10s);
        ASSERT_TRUE(Shows(Notice)) << inDuel;
        Press(Qt::Key_Escape);
        inDuel ? Advance(5s) : Refuse(5s);
        // The start's wait has moved to the loading screen, whose strip lies above every dialog.
        if (inDuel) EXPECT_FALSE(Shows(Notice));
        Tap("Rester");
        EXPECT_FALSE(IsVisible("AppQuitModal"));
        if (inDuel) {
            Advance(1s);
            EXPECT_TRUE(Shows(Notice)) << "the duel is still silent";
        }
        if (!inDuel) Accept();
    }
    Press(Qt::Key_Escape);
    Tap("Quitter");
    EXPECT_TRUE(application->hasQuit);
}

}  // namespace
