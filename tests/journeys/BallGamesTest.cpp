#include "support/BallJourney.h"

namespace {

class BallGames : public BallJourney {
protected:
    /// Plays the five balls: the first and the third with `hit`, the others with `miss`.
    void PlayFiveBalls(const Action& hit, const Action& miss) {
        const int bananas = Config().user->bananas;
        const GuiManager* gui = &Gui();
        EnterGame();
        Loop::Get().Advance(2.5s);

        const std::vector<bool> wanted{true, false, true, false, false};
        int left = 5;
        for (const bool scores : wanted) {
            WaitFor([&] { return Text("remaining") == QString::number(left); }, "the count of balls");
            (scores ? hit : miss)();
            FinishBall();
            --left;
        }

        WaitFor([] { return Gui().IsActive(); }, "the interface");
        std::vector<bool> reported;
        for (const Json& report : server.Requests("ar-useball"))
            reported.push_back(Field<bool>(report, "succeed"));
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
