/*
 * Plays duels and videos against a live server and checks the results and the bananas they leave.
 * LivePlay signs in before each test and meets the computer or a friend, while TwoPlayers makes
 * the computer wait so long that a second player is met instead. The right answer is looked up on
 * the server from the question shown on the screen.
 */
#include "journeys/SecondPlayer.h"
#include "support/Journey.h"

namespace {

/// The duel's clock stands still, so that a slow machine changes no result.
class LivePlay : public Journey {
protected:
    // The wait decides whom the queue yields: after 100 ms the computer steps in, while the 600000
    // ms of TwoPlayers, ten minutes, leave room for a second player.
    explicit LivePlay(const QString& computerWaitMs = "100")
        : Journey({"JUBOLARK_COMPUTER_WAIT_MS=" + computerWaitMs, "JUBOLARK_COMPUTER_ANSWER_MS=0",
                   "JUBOLARK_COMPUTER_SKILL=0", "JUBOLARK_DUEL_TICK_MS=600000",
                   "JUBOLARK_DUEL_READY_MS=600000", "JUBOLARK_DUEL_GRACE_MS=3000"}) {}

    void SetUp() override {
        Launch();
        SignIn();
    }

    void JoinQueue() {
        ChooseInMenu("Duel");
        Tap("OnDuelRandom");
    }
    // Returns the name of a control, such as "answer1", which can be tapped as it is.
    QString RightAnswer() {
        WaitForVisible("question");
        return server.RightAnswerTo(Text("question"));
    }
    QString Result() {
        WaitForVisible("infoText");
        return Text("infoText");
    }
    /// From the duel's choice of a friend.
    void Invite(const QString& name) {
        WaitForScreen("FriendPanel");
        Tap(OnFriendRow(name, "ButtonBackground"));
    }
};

class TwoPlayers : public LivePlay {
protected:
    TwoPlayers() : LivePlay("600000") {}

    void Meet(SecondPlayer& lila) {
        JoinQueue();
        for (const QString control : {"ShowMenu", "ShowDuelModal", "OnDuelRandom"}) lila.Tap(control);
        WaitForVisible("question");
    }
};

TEST_F(TwoPlayers, TheWinnerTakesTheLosersStake) {
    SecondPlayer lila(*this, server);
    Meet(lila);
    EXPECT_EQ(Text("DuelPanel/nameText"), "lila");
    EXPECT_EQ(lila.Text("question"), Text("question"));
    const QString right = RightAnswer();
    // Picks a button that is surely wrong: answer2 if answer1 is right, otherwise answer1.
    Tap(right == "answer1" ? "answer2" : "answer1");
    lila.Tap(right);

    EXPECT_EQ(Result(), "C'est raté");
    // The stake is 2: it takes this player from 250 to 248, and the winner ends on 122.
    EXPECT_EQ(Text("DuelInfoModal/points"), "248 <sprite=0>");
    EXPECT_EQ(lila.Text("infoText"), "Félicitations");
    EXPECT_EQ(lila.Text("DuelInfoModal/points"), "122 <sprite=0>");
}

TEST_F(TwoPlayers, AFriendAcceptsAnInvitationFromHerRequests) {
    SecondPlayer lila(*this, server);
    ASSERT_EQ(lila.Text("HomePartnerPanel/pseudo"), "lila");  // Online, and so open to invitations.
    ChooseInMenu("Duel");
    Tap("OnDuelFriend");
    Invite("lila");
    for (const QString control : {"ShowMenu", "Mes demandes", "Accepter"}) lila.Tap(control);
    WaitForVisible("question");
    EXPECT_EQ(lila.Text("question"), Text("question"));
}

TEST_F(TwoPlayers, AnOpponentWhoDropsForfeits) {
    SecondPlayer lila(*this, server);
    Meet(lila);
    bool hasWaited = false;
    // Subscribed before the kill, so that the event cannot be missed. Busy is sampled inside it
    // because Result returns only once the wait is over.
    Socket().Link().OnEvent.Subscribe(&listener, [&](const SocketEvent& event) {
        if (event.name.startsWith("api:duel-enemyleave")) hasWaited = Busy().IsShown();
    });
    lila.Kill();
    EXPECT_EQ(Result(), "Forfait");
    EXPECT_TRUE(hasWaited);
    EXPECT_EQ(Config().user->bananas, 252);
}

TEST_F(LivePlay, ADuelLostWithTheServerIsCancelledAndTheNextOneIsPlayed) {
    JoinQueue();
    WaitForVisible("question");
    server.Kill();
    server.Start();
    EXPECT_EQ(Result(), "Annulé");

    Tap("duelAgain");
    Tap("OnDuelRandom");
    Tap(RightAnswer());
    EXPECT_EQ(Result(), "Félicitations");
    // The win adds 2 to 250, so the cancelled duel has cost nothing.
    EXPECT_EQ(Config().user->bananas, 252);
}

TEST_F(LivePlay, OneFriendRefusesTheInvitationAndAnotherAccepts) {
    ChooseInMenu("Duel");
    Tap("OnDuelFriend");
    Invite("Grincheux");
    WaitForToast("a refusé");
    Invite("Capucine");
    Tap(RightAnswer());
    EXPECT_EQ(Result(), "Félicitations");
    EXPECT_EQ(Config().user->bananas, 250) << "training has no stake";
}

TEST_F(LivePlay, TwoVideosInARowSendExactlyTheirReports) {
    EnterSpace("jubolark");
    for (const int watched : {0, 1}) {
        Tap("Jouer");
        Tap("OnVideo");
        WaitForVisible("videoRemain");
        EXPECT_EQ(Text("videoRemain"), QString::number(watched) + " / 5");
        // Only the first clip is tapped, which accounts for the single "interactive" report; the
        // second runs untouched.
        if (watched == 0) Tap("videoInteraction");
        WaitForScreen("PartnerHomePanel");
    }
    // Five reports at one banana each take 250 to 255. Waiting for that first ensures that they
    // have all reached the server before they are listed.
    WaitFor([] { return Config().user->bananas >= 255; }, "a banana for each report");

    QStringList displays;
    for (const Json& report : server.Requests("view-regie")) displays << Field<QString>(report, "display");
    // "normal" and "normale" are two distinct values. The order is free, but a missing or repeated
    // report fails.
    EXPECT_THAT(displays,
                testing::UnorderedElementsAre("interactive", "normal", "normale", "normal", "normale"));
}

}  // namespace
