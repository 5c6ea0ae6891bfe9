/*
 * Plays the quiz against scripted HTTP replies. SetUp goes as far as the request for a question,
 * so a test begins by answering trivia-request. From the tap on an answer until the reply to
 * trivia-answer, the panel allows neither the next question nor the way home, and the tests check
 * both sides of that interval.
 */
#include "platform/widgets/FillBar.h"
#include "support/ScreenTest.h"

namespace {

Json Granted(const Json& answers = {"Un", "Deux", "Trois", "Quatre"}) {
    return {{"success", true},
            {"trivia", {{"question", "Combien ?"}, {"question_correct", 1}, {"answers", answers}}}};
}

class TriviaTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        SignIn();
        // The count for foot starts at 2, as the basket entry belongs to another space. The
        // granted question makes it 3.
        PushUser([](User& user) { user.playedTrivia = {"foot#1", "basket#4", "foot#2"}; });
        SetSpace("foot");
        Gui().ShowHome();
        Tap("Jouer");
        Tap("Quiz");
    }
};

TEST_F(TriviaTest, CountsThePlayAndRunsTheBarUntilTheAnswer) {
    EXPECT_EQ(http->Reply("trivia-request", Granted()), Json({{"namespace", "foot"}, {"appUUID", "u1"}}));
    EXPECT_EQ(Text("superQuestion"), "question \n2/5");
    EXPECT_EQ(Config().user->GetplayedTrivia("foot"), 3);

    Advance(3s);
    EXPECT_DOUBLE_EQ(Find<FillBar>("loadingBar")->AnchorMin(), 0.2);
    EXPECT_EQ(analytics->Events("user_activation").at(0).at("user_activation_sponsor_name"), "Limonade Lulu");
    EXPECT_FALSE(IsVisible("again"));
    Tap("Deux");
    Tap("Trois");
    Advance(3s);
    // The bar stood at 0.2 when the answer was tapped and has not moved in the 3 s since, so the
    // tap stops it.
    EXPECT_DOUBLE_EQ(Find<FillBar>("loadingBar")->AnchorMin(), 0.2);
    EXPECT_FALSE(IsVisible("again")) << "no next question while the answer waits for its verdict";

    // "Deux" has index 1, which equals question_correct, so the app itself reports the answer as
    // true. The later tap on "Trois" sends nothing.
    EXPECT_EQ(http->Reply("trivia-answer", {{"success", true}}), Json({{"answer", true}, {"appUUID", "u1"}}));
    EXPECT_EQ(http->Count("trivia-answer"), 0);
    EXPECT_TRUE(IsVisible("again"));
    EXPECT_EQ(Text("answer2"), "BIEN JOUÉ ! \n + 1 <sprite index=[0]>");
    EXPECT_EQ(Find<Button>("answer2")->Color(), QColor(0, 128, 0));
}

TEST_F(TriviaTest, GuardsEachQuestionUntilItsOwnVerdict) {
    http->Reply("trivia-request", Granted());
    Tap("Trois");
    Advance(5s);
    // Five seconds without a verdict must not open the next question, whatever the answer was.
    EXPECT_FALSE(IsVisible("again"));
    http->Reply("trivia-answer", {{"success", true}});
    Tap("again");
    http->Reply("trivia-request", Granted({"Oui", "Non"}));
    EXPECT_FALSE(IsVisible("answer3"));

    Tap("Oui");
    Tap("ShowHomePartner");
    EXPECT_EQ(Screen(), "TriviaPanel");
    // The refused way home must not have left the space either, or the panel would go on without
    // its namespace.
    EXPECT_TRUE(Config().currentNamespace);
    EXPECT_EQ(Text("answer1"), "Oui");

    http->Reply("trivia-answer", {{"success", false}});
    EXPECT_EQ(Text("answer1"), "DOMMAGE !");
    Tap("ShowHomePartner");
    EXPECT_EQ(Screen(), "HomePartnerPanel");
}

TEST_F(TriviaTest, QuitLeavesEvenBeforeTheAnswer) {
    http->Reply("trivia-request", Granted());
    // This control leaves without waiting, as no answer is on its way yet.
    Tap("Quitter");
    EXPECT_EQ(Screen(), "PartnerHomePanel");
    EXPECT_FALSE(Busy().IsShown());
}

TEST_F(TriviaTest, RefusalsLeaveTheChooserUsable) {
    AllowExceptions();
    http->Reply("trivia-request", {{"success", false}, {"message", "Revenez demain"}});
    EXPECT_EQ(LastToast(), "Revenez demain");

    // Tapped without reopening anything: each refusal has to leave the chooser on view.
    Tap("Quiz");
    http->Take("trivia-request").ReplyRaw("<html>", 500);
    EXPECT_THAT(LastToast(), HasText("Erreur lors du chargement"));

    Tap("Tirs au but");
    http->Reply("request-ar", {{"success", true}});
    http->Reply("request-ar-game", {{"success", true}, {"scene", "main"}});
    EXPECT_EQ(LastToast(), "Ce jeu n'est pas disponible pour le moment");

    Tap("Quiz");
    // The reply claims success, yet its message sends the player to sign in, so the flag alone
    // does not decide.
    http->Reply("trivia-request", {{"success", true}, {"message", "Vous n'êtes pas connectés"}});
    EXPECT_EQ(Screen(), "ConnexionPanel");
}

}  // namespace
