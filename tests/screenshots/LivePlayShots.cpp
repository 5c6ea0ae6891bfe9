/*
 * Takes pictures of play that depends on a live server: duels, the friends list, a contest
 * question and a sponsor's video. The fixture launches the app, signs in and enters a space before
 * each test. From there the tests tap their way on, and steer the server where timing matters, by
 * freezing it or having it push events.
 */
#include "games/duel/DuelQuestionPanel.h"
#include "platform/widgets/ListContainer.h"
#include "platform/widgets/RowItem.h"
#include "support/Journey.h"

namespace {

class LivePlayShots : public Screenshots {
protected:
    // Handed over at construction, so the settings are in place before SetUp launches the app.
    LivePlayShots()
        : Screenshots(
              {"JUBOLARK_COMPUTER_WAIT_MS=100", "JUBOLARK_COMPUTER_SKILL=0", "JUBOLARK_DUEL_TICK_MS=3000"}) {}

    void SetUp() override {
        Launch();
        SignIn();
        EnterSpace("aubelac");
    }
};

TEST_F(LivePlayShots, DuelAndFriends) {
    Tap("Jouer");
    Tap("onDuelStart");
    Shoot("DuelModal");
    Tap("OnDuelRandom");
    WaitForVisible("question");
    Tap("Abandonner");
    Shoot("DuelQuitModal");
    // Giving up first asks for confirmation; declining returns to the same duel, which is then
    // pictured and answered.
    Tap("Continuer à jouer");
    Shoot("DuelPanel");
    // The server is asked for the answer to the question on view, so the result does not depend on
    // which question was drawn.
    Tap(server.RightAnswerTo(Text("question")));
    WaitForVisible("infoText");
    Shoot("DuelInfoModal");

    Tap("duelAgain");
    Tap("OnDuelFriend");
    WaitForScreen("FriendPanel");
    Shoot("FriendPanel");
    Tap("ButtonBackgroundDelete");
    Shoot("AcceptRefuseModal");
}

TEST_F(LivePlayShots, FriendsOfTheSecondPageByTheKeyboard) {
    OpenFriends();
    // The focus may lie outside the list, in which case there is no row to read; the null check
    // covers that.
    const auto onAnatole = [this] {
        const RowItem* row = RowItem::Around(Window()->activeFocusItem());
        return row && row->findChild<Label*>("FriendText")->Text() == "Anatole";
    };
    // Tab into the list, then down its rows.
    for (int presses = 0; presses < 60 && !onAnatole(); ++presses) {
        Press(RowItem::Around(Window()->activeFocusItem()) ? Qt::Key_Down : Qt::Key_Tab);
        // A friend of the second page has no row until that page has loaded, so each press waits
        // for loading to end. The limit of 60 presses turns a missing friend into a failed
        // assertion instead of an endless loop.
        WaitFor([this] { return !Find<ListContainer>("friendContainer")->IsLoading(); }, "the page");
    }
    ASSERT_TRUE(onAnatole());
    Shoot("FriendPanel-keyboard");
}

TEST_F(LivePlayShots, ConnectionNoticeOverADuel) {
    Tap("Jouer");
    Tap("onDuelStart");
    Tap("OnDuelRandom");
    WaitForVisible("question");
    server.Freeze();
    WaitFor([this] { return Shows("Vérifier votre connexion internet"); }, "the connection notice");
    Shoot("ConnectionNotice-duel");
    server.Thaw();
}

TEST_F(LivePlayShots, ContestQuestion) {
    // Makes the server send one event to the player. The verb "clock" gives
    // "api:duel-question-clock-q", whose ending matches the "q" passed as the first value of the
    // DuelQuestion below.
    const auto push = [this](const QString& verb, const Json& data) {
        server.Post("push",
                    {{"username", "jubo"}, {"event", "api:duel-question-" + verb + "-q"}, {"data", data}});
    };
    Gui().ShowPanel<DuelQuestionPanel>(DuelQuestion{"q",
                                                    1,
                                                    "Combien de joueurs une équipe de basket aligne-t-elle ?",
                                                    {"Quatre", "Cinq", "Six", "Sept"},
                                                    "Aux tout débuts du jeu, ils étaient neuf."});
    push("start", Json::object());
    push("clock", {{"time", 11}});
    Tap("Cinq");
    Shoot("DuelQuestionPanel");
    Tap("Abandonner");
    Shoot("DuelQuestionQuitModal");
    // The end is pushed while the quit dialog is still open, and its result must show all the
    // same.
    push("end", {{"success", true}, {"newTickets", 3}, {"newPercent", 12.5}});
    WaitForVisible("infoText");
    Shoot("DuelQuestionInfoModal");
    Tap("Continuer");
    Shoot("DuelQuestionPanel-over");
}

TEST_F(LivePlayShots, SponsorVideo) {
    Tap("Jouer");
    Tap("OnVideo");
    WaitForVisible("videoInteraction");
    Shoot("VideoPanel");
    Tap("videoInteraction");
    // The burst is moving, so the picture is taken as soon as its age passes 0.3.
    WaitFor([this] { return Find("bananaParticles")->property("age").toDouble() > 0.3; }, "the burst");
    ShootNowAtBothSizes("VideoPanel-caught");
}

}  // namespace
