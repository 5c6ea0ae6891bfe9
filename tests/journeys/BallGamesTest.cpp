/*
 * Plays the ball games through the interface and checks what the player sees against what the
 * server was told. The basket and the goal share one script of five balls, and differ only in the
 * space entered and in the gestures passed to it. The last test looks at duels that turn up while
 * another game is on: they must not interrupt it, and the list of duel events sent to the server
 * shows how the app declined.
 */
#include "support/BallJourney.h"

namespace {

class BallGames : public BallJourney {
protected:
    /// Plays the five balls: the first and the third with `hit`, the others with `miss`.
    void PlayFiveBalls(const Action& hit, const Action& miss) {
        // Read before the game, as the final balance is checked against it: two hits among five
        // balls must add 2.
        const int bananas = Config().user->bananas;
        // Kept to check, after the game, that the interface is the same object and was not built
        // again.
        const GuiManager* gui = &Gui();
        EnterGame();
        Loop::Get().Advance(2.5s);

        const std::vector<bool> wanted{true, false, true, false, false};
        int left = 5;
        for (const bool scores : wanted) {
            // The count goes from 5 down to 1. Waiting for it keeps a gesture from being made
            // before its ball is ready.
            WaitFor([&] { return Text("remaining") == QString::number(left); }, "the count of balls");
            (scores ? hit : miss)();
            FinishBall();
            --left;
        }

        WaitFor([] { return Gui().IsActive(); }, "the interface");
        std::vector<bool> reported;
        for (const Json& report : server.Requests("ar-useball"))
            reported.push_back(Field<bool>(report, "succeed"));
        // Comparing whole lists catches a lost, repeated or misplaced report as well as a wrong
        // result.
        EXPECT_EQ(reported, wanted);
        EXPECT_EQ(&Gui(), gui);
        WaitFor([&] { return Text("PartnerHomePanel/bananas") == QString::number(bananas + 2); },
                "the new balance");
        Tap("Quiz");
        WaitForScreen("TriviaPanel");
    }
};

}  // namespace

TEST_F(BallGames, ScoresAndMissesAtTheBasket) {
    GoToSpace("aubelac");
    PlayFiveBalls([&] { player.FlickWell(); }, [&] { player.FlickFeebly(); });
}

TEST_F(BallGames, ScoresAndMissesAtTheGoal) {
    GoToSpace("valbrune");
    PlayFiveBalls([&] { player.KickAtTarget(); }, [&] { player.KickFeebly(); });
}

namespace {

/// The duel events that the app has sent, by their verb.
QStringList DuelEvents(const DevServer& server) {
    QStringList verbs;
    const Json report = server.Get("report");
    for (const Json& request : report.at("requests")) {
        const auto name = FromJson<QString>(request.at("name"));
        // A round's event has at least two dashes: "api:duel-leave-h1" gives "leave". A name with
        // a single dash after "duel" carries no round and is skipped.
        if (name.startsWith("api:duel-") && name.count('-') >= 2) verbs << name.section('-', 1, 1);
    }
    return verbs;
}

}  // namespace

TEST_F(BallGames, ADuelFoundDuringAnotherGameIsLetGo) {
    GoToSpaceHome("aubelac");
    Tap("Jouer");
    Tap("Quiz");
    WaitForScreen("TriviaPanel");
    ChooseInMenu("Duel");
    Tap("OnDuelRandom");
    WaitForToast("Le duel n'a pas pu commencer");
    EXPECT_EQ(Screen(), "TriviaPanel");
    EXPECT_FALSE(Busy().IsShown());
    // The toast may show before the server has logged the event, so the list is awaited before it
    // is compared.
    WaitFor([this] { return !DuelEvents(server).isEmpty(); }, "the duel's news");
    EXPECT_EQ(DuelEvents(server), QStringList{"leave"}) << "nothing ready, and the opponent is told";
    Tap("Quitter");
    WaitForScreen("PartnerHomePanel");

    ChooseInMenu("Duel");
    Tap("DuelModal/OnBack");
    Tap("Jouer");
    EnterGame();
    bool pushed = false;
    // Subscribed before the push is posted. The checks that follow expect nothing to happen, and
    // would prove nothing if made before the event arrived.
    Socket().Link().OnEvent.Subscribe(
        &listener, [&](const SocketEvent& event) { pushed = pushed || event.name == "api:duel-found"; });
    server.Post("push", {{"username", "jubo"},
                         {"event", "api:duel-found"},
                         {"data",
                          {{"hash", "pousse"},
                           {"enemy", {{"username", "lila"}}},
                           {"mise", 2},
                           {"question", "Combien ?"},
                           {"answers", {"1", "2", "3", "4"}}}}});
    WaitFor([&] { return pushed; }, "the pushed duel");
    Draw();
    EXPECT_FALSE(Busy().IsShown());
    EXPECT_FALSE(Gui().IsActive());
    // The one message is from the first duel, as `toasts` still holds it.
    EXPECT_EQ(toasts.filter("Le duel").size(), 1) << "a duel that nobody waits for says nothing";
    Tap("Quitter");
    WaitFor([] { return Gui().IsActive(); }, "the interface");
    WaitForScreen("PartnerHomePanel");
    // Still the single "leave" of the first duel: the pushed one was not answered at all.
    EXPECT_EQ(DuelEvents(server), QStringList{"leave"});
}
