/*
 * Plays random duels from the lobby to the result against a scripted socket: a test taps controls,
 * answers the request a tap has sent with Reply, and delivers the server's events with Push.
 * Search brings the app into the queue and Start into a running duel, and the tests go on from
 * there. Event names end in the duel's hash, so the hash given to Found has to return in the later
 * pushes of that duel. Several tests finish by starting one more duel, which opens only if the
 * earlier one has released its lock. The second fixture plays contest questions, which have event
 * names of their own.
 */
#include "games/chooser/GameScene.h"
#include "games/duel/DuelQuestionPanel.h"
#include "support/ScreenTest.h"

namespace {

// Compared whole with the last toast, so it has to match the app's text to the letter.
const QString CouldNotStart = "Le duel n'a pas pu commencer : terminez d'abord votre partie en cours.";

// The stake is fixed at 2 here whatever the lobby asked for, which is why the results further down
// show "2 <sprite=0>".
Json Found(const QString& hash = "h1", const Json& answers = {"Un", "Deux", "Trois", "Quatre"}) {
    return {{"hash", hash},
            {"enemy", {{"username", "bob"}}},
            {"mise", 2},
            {"question", "Combien ?"},
            {"answers", answers}};
}

class DuelTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        SignIn();
    }

    // Leaves a lobby that is already open as it is, so a stake chosen beforehand is the one sent.
    // Returns the body of the join request for the caller to check.
    Json Search() {
        if (!IsVisible("DuelModal")) Gui().ShowDuelModal();
        Tap("OnDuelRandom");
        return socket->Reply("api:duel-joinqueue", {{"success", true}});
    }
    // The found event comes first because it gives the app the hash under which the start event is
    // then pushed.
    void Start(const QString& hash = "h1") {
        Search();
        socket->Push("api:duel-found", Found(hash));
        socket->Push("api:duel-start-" + hash);
    }
};

TEST_F(DuelTest, TheLobbyBoundsTheStakeAndTheSearchCanBeRefusedOrCancelled) {
    Gui().ShowDuelModal();
    Tap("OnMiseUp");
    EXPECT_EQ(LastToast(), "Vous ne pouvez pas miser plus dans cette ligue !");
    // The first tap up was already refused, and two taps down are enough to meet the floor, where
    // the stake stays at 1.
    Tap("OnMiseDown");
    Tap("OnMiseDown");
    EXPECT_EQ(LastToast(), "Vous ne pouvez pas ne pas miser de bananes");
    EXPECT_EQ(Text("stake"), "1 <sprite=0>");

    Tap("OnDuelRandom");
    socket->Reply("api:duel-joinqueue", {{"success", false}, {"message", "Pas assez"}});
    EXPECT_EQ(LastToast(), "Pas assez");
    // The refusal has not reset the lobby: the stake of 1 goes out again. With no space entered,
    // the namespace is sent as "none".
    EXPECT_EQ(Search(), Json({{"mise", 1}, {"namespace", "none"}}));
    EXPECT_FALSE(IsVisible("DuelModal"));

    Tap("Annuler");
    // The duel arrives between the tap on cancel and the server's refusal to cancel. The player
    // has already given up the search, so the duel must not open.
    socket->Push("api:duel-found", Found("late"));
    socket->Reply("api:duel-leavequeue", {{"success", false}, {"message", "Trop tard"}});
    EXPECT_EQ(LastToast(), "Trop tard");
    // Two searches were tapped, one refused and one accepted, and one event is recorded.
    EXPECT_EQ(analytics->Events("recherche_duel").size(), 1);
    EXPECT_EQ(Screen(), "HomePartnerPanel");

    Start();
    EXPECT_EQ(Screen(), "DuelPanel") << "the duel that came too late has kept the lock";
}

TEST_F(DuelTest, AGuestLandsOnTheSignInScreen) {
    Config().ClearCredentials();
    Gui().ShowDuelModal();
    Advance();
    EXPECT_EQ(Screen(), "ConnexionPanel");
    EXPECT_THAT(toasts, testing::IsEmpty());
}

TEST_F(DuelTest, ADuelFoundBeforeTheQueuesReplyIsNotCoveredByTheSearch) {
    Gui().ShowDuelModal();
    Tap("OnDuelRandom");
    // The events overtake the reply to the join request. When that reply comes at last, it must
    // not put the waiting cover back over a duel that is already running.
    socket->Push("api:duel-found", Found("h1", {"Oui", "Non"}));
    socket->Push("api:duel-start-h1");
    socket->Reply("api:duel-joinqueue", {{"success", true}});
    EXPECT_FALSE(Busy().IsShown());
    EXPECT_TRUE(IsVisible("Non"));
    // With two answers there is no text for a third button, so it has to be hidden.
    EXPECT_FALSE(IsVisible("answer3"));
}

TEST_F(DuelTest, FollowsTheServerFromTheWaitToTheAnswer) {
    SetSpace("foot");
    EXPECT_EQ(Search().at("namespace"), "foot");
    socket->Push("api:duel-found", Found());
    EXPECT_EQ(socket->Count("api:duel-ready-h1"), 1);
    Tap("Annuler");
    // Once a duel is found, the wait's cancel control no longer leaves the queue but sends ready
    // again. Count does not consume requests, so 2 includes the first one.
    EXPECT_EQ(socket->Count("api:duel-ready-h1"), 2);
    EXPECT_FALSE(IsVisible("question"));
    Advance();
    EXPECT_THAT(PrintJson(analytics->Events("user_activation").at(0)), HasText("JuboQuizz_Duel"));

    socket->Push("api:duel-start-h1");
    socket->Push("api:duel-clock-h1", {{"time", 7}});
    // EXPECT_DOUBLE_EQ allows hardly any tolerance, so the bar has to stand at the two-decimal
    // value itself and not merely near it.
    EXPECT_DOUBLE_EQ(Find<FillBar>("loadingBar")->AnchorMin(), 0.53);
    // The wait for an absent opponent ends in two ways: the opponent comes back, or the player's
    // own socket reconnects. The second round also shows that the wait can begin again within one
    // duel.
    for (const bool comesBack : {true, false}) {
        socket->Push("api:duel-enemyleave-h1");
        EXPECT_TRUE(Busy().IsShown());
        comesBack ? socket->Push("api:duel-enemyback-h1") : socket->Reconnect();
        EXPECT_FALSE(Busy().IsShown());
    }

    Tap("Trois");
    Tap("Un");
    // Answers are sent by their zero-based place, so "Trois" is 2. Take removes that request, and
    // the count of 0 after it proves that the second tap sent nothing.
    EXPECT_EQ(socket->Take("api:duel-answer-h1"), Json({{"answer", 2}}));
    EXPECT_EQ(socket->Count("api:duel-answer-h1"), 0);
}

TEST_F(DuelTest, ShowsEachResultOnceAndOffersAnotherDuel) {
    // Each row gives the state sent by the server, then the event recorded, the title and the line
    // above the stake. State 9 shows the same texts as 4 but records no event under either name.
    const std::tuple<int, QString, QString, QString> cases[] = {
        {0, "draw_duel", "Match nul", "Vous aviez misé: "},
        {1, "defaite_duel", "Annulé", "Vous aviez misé: "},
        {2, "victoire_duel", "Félicitations", "Vous avez gagné: "},
        {3, "defaite_duel", "C'est raté", "Vous avez perdu: "},
        {4, "victoire_duel", "Forfait", "Vous avez gagné: "},
        {9, "", "Forfait", "Vous avez gagné: "},
    };
    for (const auto& [state, event, info, win] : cases) {
        const QString hash = QString::number(state);
        Start(hash);
        // Events pile up over the rows, so the difference is measured. For state 3 the count of
        // defaite_duel goes from 1, left by state 1, to 2.
        const size_t before = analytics->Events(event).size();
        socket->Push("api:duel-end-" + hash, {{"state", state}});
        // The same result pushed again must not be recorded a second time.
        socket->Push("api:duel-end-" + hash, {{"state", state}});
        EXPECT_EQ(analytics->Events(event).size() - before, event.isEmpty() ? 0 : 1) << state;
        EXPECT_EQ(Text("infoText"), info);
        EXPECT_EQ(Text("winText"), win);
        // The end event carries no amount here, so the figure comes from the stake in Found.
        EXPECT_EQ(Text("miseText"), "2 <sprite=0>");
        EXPECT_FALSE(IsVisible("anecdote"));
        Tap("duelAgain");
        EXPECT_EQ(Screen(), "HomePartnerPanel");
        // The lobby left open here is the one that Search uses for the next row.
        EXPECT_TRUE(IsVisible("DuelModal"));
    }
}

TEST_F(DuelTest, EveryDuelAsksBeforeItIsLeftAndAnotherCanFollow) {
    for (const QString hash : {"h1", "h2"}) {
        SetSpace("foot");
        Start(hash);
        Tap("ShowHomePartner");
        // The dialog shortens the player's 1500 points to "1,5K", with a decimal comma.
        EXPECT_EQ(Text("DuelQuitModal/points"), "1,5K PTS - LVL 2");
        // A tap beside the dialog closes it and counts as a wish to stay in the duel.
        TapAt({2, 400});
        EXPECT_FALSE(IsVisible("DuelQuitModal"));
        EXPECT_EQ(Screen(), "DuelPanel");

        Tap("Abandonner");
        Tap("OnDuelQuit");
        EXPECT_EQ(socket->Count("api:duel-leave-" + hash), 1);
        EXPECT_EQ(Screen(), "HomePartnerPanel");
        // An event of the duel just left must not bring back the wait for its opponent.
        socket->Push("api:duel-enemyleave-" + hash);
        EXPECT_FALSE(Busy().IsShown());
    }
    Start("h3");
    // The result of h2 comes while h3 is being played and is ignored, because its hash is not that
    // of the current duel.
    socket->Push("api:duel-end-h2", {{"state", 3}});
    EXPECT_FALSE(IsVisible("DuelInfoModal"));

    Tap("Abandonner");
    Tap("OnDuelQuit");
    // The result of the duel left last is still shown, even though the player is no longer on its
    // screen.
    socket->Push("api:duel-end-h3", {{"state", 3}});
    EXPECT_EQ(Text("infoText"), "C'est raté");
}

TEST_F(DuelTest, ADuelThatCannotBeShownIsLetGoAndTheNextOneIsPlayed) {
    // To be called straight after the found event, since it reads the latest toast. A duel that is
    // let go sends one leave and no ready, and frees the lock for the next.
    const auto expectLetGo = [this](const QString& hash) {
        EXPECT_FALSE(Busy().IsShown()) << qPrintable(hash);
        EXPECT_EQ(LastToast(), CouldNotStart);
        EXPECT_FALSE(Socket().duelLock);
        EXPECT_EQ(socket->Count("api:duel-ready-" + hash), 0);
        EXPECT_EQ(socket->Count("api:duel-leave-" + hash), 1) << "the opponent is not kept waiting";
    };
    SetSpace("foot");
    Gui().ShowHome();
    Tap("Jouer");
    Tap("Quiz");
    http->Reply("trivia-request",
                {{"success", true},
                 {"trivia",
                  {{"question", "Combien ?"}, {"question_correct", 1}, {"answers", {"1", "2", "3", "4"}}}}});
    // The answer's request stays open on purpose: until its verdict the trivia screen refuses to
    // be left, so the duel cannot take its place.
    Tap("2");
    Search();  // From the side menu, while the question awaits its verdict.
    socket->Push("api:duel-found", Found("h1"));
    EXPECT_EQ(Screen(), "TriviaPanel");
    expectLetGo("h1");

    http->Reply("trivia-answer", {{"success", true}});
    // No search is made this time. An open lobby is enough to receive the found event, which now
    // arrives while a game scene is on.
    Gui().ShowDuelModal();
    ASSERT_TRUE(GameScene::EnterFromReply({{"success", true}, {"scene", "ar_football"}}));
    Advance();
    socket->Push("api:duel-found", Found("h2"));
    expectLetGo("h2");
    GameScene::Leave();
    Advance();
    EXPECT_EQ(Screen(), "TriviaPanel");

    // A contest question under way is not asked to be given up.
    Search();
    Gui().ShowPanel<DuelQuestionPanel>(DuelQuestion{"q", 1, "Combien ?", {"Un", "Deux"}, ""});
    socket->Push("api:duel-question-start-q");
    socket->Push("api:duel-found", Found("h3"));
    EXPECT_EQ(Screen(), "DuelQuestionPanel");
    EXPECT_FALSE(IsVisible("DuelQuestionQuitModal"));
    expectLetGo("h3");
    // The verdict ends the contest question, and with it the reason for turning duels away, so h4
    // can be played.
    socket->Push("api:duel-question-end-q", {{"success", true}, {"newTickets", 1}, {"newPercent", 0.5}});

    Start("h4");
    EXPECT_EQ(Screen(), "DuelPanel");
    EXPECT_TRUE(IsVisible("question"));
}

TEST_F(DuelTest, TheLobbyStopsWaitingOnceClosedWithoutASearch) {
    // Three ways out of the lobby: closed at once, closed after a refused search, and covered by
    // another screen. After each of them a found duel must neither change the screen nor send
    // ready.
    for (const QString hash : {"closed", "refused", "hidden"}) {
        Gui().ShowDuelModal();
        if (hash == "refused") {
            Tap("OnDuelRandom");
            socket->Reply("api:duel-joinqueue", {{"success", false}, {"message", "Pas assez"}});
        }
        if (hash == "hidden") {
            Tap("OnDuelFriend");  // The next screen covers the lobby without closing it.
            Gui().ShowHomePartner();
        } else {
            Tap("DuelModal/OnBack");
        }
        socket->Push("api:duel-found", Found(hash));
        EXPECT_EQ(Screen(), "HomePartnerPanel") << qPrintable(hash);
        EXPECT_EQ(socket->Count("api:duel-ready-" + hash), 0);
    }
    // The three ignored duels must not have taken the lock either.
    Start("h1");
    EXPECT_EQ(Screen(), "DuelPanel");
}

TEST_F(DuelTest, APlayerWhoIsSignedOutIsNotHeldInTheDuel) {
    Start();
    // The sign-out takes the player off the duel screen without the quit dialog and releases the
    // lock.
    socket->Push("api:wrong-token");
    EXPECT_NE(Screen(), "DuelPanel");
    EXPECT_FALSE(Socket().duelLock);
}

class DuelQuestionTest : public DuelTest {
protected:
    // Checks on the way that the panel has announced itself and covers the screen until the start
    // event. Answers can be tapped once this returns.
    void Ask(const QString& hash) {
        Gui().ShowPanel<DuelQuestionPanel>(
            DuelQuestion{hash, 1, "Combien ?", {"Un", "Deux"}, "Le saviez-vous ?"});
        EXPECT_EQ(socket->Count("api:duel-question-ready-" + hash), 1);
        EXPECT_TRUE(Busy().IsShown());
        socket->Push("api:duel-question-start-" + hash);
    }
};

TEST_F(DuelQuestionTest, ARightAnswerAnnouncesTheTickets) {
    Ask("q1");
    EXPECT_EQ(Text("DuelQuestionPanel/points"), "1500 PTS LVL 2");
    Tap("Deux");
    Tap("Un");
    EXPECT_EQ(socket->Take("api:duel-question-answer-q1"), Json({{"answer", 1}}));
    EXPECT_EQ(socket->Count("api:duel-question-answer-q1"), 0);

    socket->Push("api:duel-question-end-q1", {{"success", true}, {"newTickets", 3}, {"newPercent", 12.5}});
    // Both figures come from the end event, and 12.5 is written with a decimal comma.
    EXPECT_EQ(Text("winText"), "Vous avez maintenant 3 tickets et 12,5 PCTS de chance de gagner");
    EXPECT_EQ(Text("anecdote"), "Le saviez-vous ?");
    EXPECT_EQ(analytics->Events("mise_ananas_victoire").size(), 1);
    // Closing the result hides the question but stays on the panel, so a second tap is needed to
    // go home.
    Tap("Continuer");
    EXPECT_FALSE(IsVisible("question"));
    Tap("Retour");
    EXPECT_EQ(Screen(), "HomePartnerPanel");
}

TEST_F(DuelQuestionTest, GivingUpStaysOnTheScreenAndFreesTheNextMove) {
    for (const QString hash : {"q1", "q2"}) {
        Ask(hash);
        Tap("Abandonner");
        Tap("OnDuelQuit");
        EXPECT_EQ(socket->Count("api:duel-question-leave-" + hash), 1);
        // Unlike a duel, a question that is given up keeps its screen. Going home afterwards needs
        // no second confirmation, and the round with q2 shows that the first left nothing locked.
        EXPECT_EQ(Screen(), "DuelQuestionPanel");
        Tap("ShowHomePartner");
        EXPECT_EQ(Screen(), "HomePartnerPanel");
    }
    // The verdict of the abandoned question still arrives, and is shown and recorded.
    socket->Push("api:duel-question-end-q2", {{"success", false}});
    EXPECT_EQ(Text("infoText"), "C'est raté !");
    EXPECT_EQ(analytics->Events("mise_ananas_defaite").size(), 1);
}

}  // namespace
