/*
 * Checks the wish lists, where users vote on questions, and the news shown below them. A question
 * goes from its record to a card; a vote on it is sent to the server, and the answer decides
 * whether the card goes or stays. The same cards serve the hub and a partner's space, with
 * different requests. Later tests cover a vote whose reply is lost, news that arrive over the
 * socket, and a record that cannot be read.
 */
#include "PartnerSamples.h"
#include "partners/wishlists/Questions.h"
#include "platform/widgets/FillBar.h"

namespace {

using namespace Samples;

TEST(WishQuestion, RoundsTiesToEvenAndRefusesUnreadableCounts) {
    using testing::ElementsAre;
    const auto shares = [](const QStringList& count) { return WishQuestion{.count = count}.Percentages(); };
    // 1 of 8 is 12.5 %, which goes to the even 12, and 7 of 8 is 87.5 %, which goes to the even
    // 88. The two still add up to 100.
    EXPECT_THAT(shares({"1", "7"}), ElementsAre(12, 88));
    // With no vote at all there is no total to divide by, and both shares are 0.
    EXPECT_THAT(shares({"0", "0"}), ElementsAre(0, 0));
    EXPECT_THROW(shares({"1", "beaucoup"}), Failure);
    EXPECT_THROW(shares({"1"}), Failure);
}

class WishListTest : public ScreenTest {
protected:
    void SetUp() override {
        // The base prepares the application first; signing in then gives the "u1" that the request
        // bodies carry.
        ScreenTest::SetUp();
        SignIn();
    }
    // Answers the two requests that the opening sends, for the questions and for the news, and
    // checks that both ask for the same first page.
    void Open(const std::vector<Json>& questions, const Json& news = ListOf("news", {})) {
        Gui().Open("HomeGiftPanel");
        EXPECT_EQ(http->Reply("getwishlists", ListOf("questions", questions)), firstPage);
        EXPECT_EQ(http->Reply("getnews", news), firstPage);
    }
    const Json firstPage{{"skip", 0}, {"limit", 10}, {"appUUID", "u1"}};
    const Json longNews = ListOf("news", std::vector(4, NewsOf("n")), true);
};

TEST_F(WishListTest, AnAcceptedVoteRemovesItsCardAndAVotedOneShowsItsBars) {
    Open({QuestionOf("Quel lot ?"), QuestionOf("Et après ?", {{"voted", true}})});
    EXPECT_TRUE(IsVisible("EmptyState"));
    // The sample counts are 1 and 2, so the shares are 33 and 67. The first bar begins at 1 - 0.33
    // = 0.67 and the second ends at 0.67.
    EXPECT_DOUBLE_EQ(Find<FillBar>("Vote1/Bar")->AnchorMin(), 0.67);
    EXPECT_DOUBLE_EQ(Find<FillBar>("Vote2/Bar")->AnchorMax(), 0.67);
    EXPECT_EQ(Text("Vote1/Percentage"), "33 %");

    // The refused vote leaves its card in place, so the same answer can be tapped again in the
    // second round.
    for (const bool accepted : {false, true}) {
        Tap("Ballon");
        const auto vote = http->Take("vote");
        EXPECT_TRUE(vote.isForm);
        EXPECT_EQ(vote.body, Json({{"vote", "Ballon"}, {"appUUID", "u1"}, {"question", "Quel lot ?"}}));
        vote.Reply({{"success", accepted}, {"message", "Reçu"}});
        EXPECT_EQ(Shows("Quel lot ?"), !accepted);
    }
    EXPECT_EQ(toasts, QStringList(2, "Reçu"));
    // Both votes are recorded, the refused one too.
    EXPECT_EQ(analytics->Count("vote_wishlist"), 2);
}

TEST_F(WishListTest, APartnerQuestionVotesInItsSpace) {
    Open({});
    SetSpace("foot");
    auto* choice = Find("HomeGiftPanel")->property("choiceTemplate").value<QQmlComponent*>();
    // The card is spawned straight into the open panel with that panel's own choice template,
    // without opening the space's gift screen.
    FromJson<PartnerQuestion>(QuestionOf("Quel lot ?")).SpawnInParent(Find("actuContainer"), choice, nullptr);
    Tap("Vélo");
    EXPECT_EQ(http->Reply("partnerwishlistvote", {{"success", true}}),
              Json({{"namespace", "foot"}, {"vote", "Vélo"}, {"question", "Quel lot ?"}, {"appUUID", "u1"}}));
    // The event carries the space's label, whereas the request above carries its id.
    EXPECT_EQ(analytics->Events("vote_wishlist").at(0),
              Json({{"question", "Quel lot ?"}, {"vote", "Vélo"}, {"namespace", "FC Pommier"}}));
    EXPECT_FALSE(IsVisible("WishCard"));
}

TEST_F(WishListTest, ALostVoteOnASpacesCardIsToldByThatSpacesList) {
    SetSpace("foot");
    Open({QuestionOf("Quel lot ?")});
    Tap("Ballon");
    // The request ends without a reply, so the application cannot know whether the vote counted.
    // It loads its data again, and the lists then have to tell.
    http->Take("vote").Lose();
    Advance(1s);
    http->Reply("loading", {{"numberToLoad", 3}, {"hash", "fresh"}});
    http->Reply("loading/0", {{"key", "user"}, {"value", PrintJson(ToJson(Config().RequireUser()))}});
    Advance();
    // The product's list does not hold it: the space's list tells that the vote was not made.
    http->Reply("getwishlists", ListOf("questions", std::vector<Json>{}));
    // The question comes back without a "voted" mark, which shows that the vote was not made.
    EXPECT_EQ(http->Reply("getpartnerwishlists", ListOf("data", {QuestionOf("Quel lot ?")})),
              Json({{"namespace", "foot"}, {"appUUID", "u1"}}));
    EXPECT_THAT(toasts, testing::Contains("Votre vote n'a pas été pris en compte. Vous pouvez réessayer."));
    EXPECT_EQ(http->Count("vote"), 0) << "never sent again";
}

TEST_F(WishListTest, LaterNewsComeOverTheSocket) {
    Open({QuestionOf("q")}, longNews);
    ScrollToEnd("actuContainer");
    // The first page came over HTTP; the next one goes through the socket and carries "gift"
    // instead of the user's id.
    EXPECT_EQ(socket->Reply("api:getnews", ListOf("news", {NewsOf("suivante")})),
              Json({{"skip", 10}, {"limit", 20}, {"gift", true}}));
    EXPECT_EQ(FindAll("NewsRow").size(), 5u);

    Pull("actuContainer");
    http->Reply("getwishlists", ListOf("questions", {QuestionOf("q")}));
    // After a pull the first page also comes over the socket, this time without "gift". Its single
    // row replaces the five shown.
    EXPECT_EQ(socket->Reply("api:getnews", ListOf("news", {NewsOf("n")})),
              Json({{"skip", 0}, {"limit", 10}}));
    EXPECT_EQ(FindAll("WishCard").size(), 1u);
    EXPECT_EQ(FindAll("NewsRow").size(), 1u);
}

TEST_F(WishListTest, ASpaceListsItsQuestionsOnceAndAsksStrangersToJoin) {
    // The signed-in user belongs to "foot" but not to "other", so only the second round shows the
    // modal.
    for (const QString space : {"foot", "other"}) {
        const auto asking = [&](int skip) {
            return Json{{"skip", skip}, {"limit", skip + 10}, {"namespace", space}, {"gift", true}};
        };
        SetSpace(space);
        Gui().Open("PartnerGiftPanel");
        EXPECT_EQ(http->Reply("getpartnerwishlists", ListOf("data", {QuestionOf("q")})),
                  Json({{"namespace", space}, {"appUUID", "u1"}}));
        EXPECT_EQ(http->Reply("getpartnernews", longNews), asking(0));
        EXPECT_EQ(IsVisible("PrivacyModal"), space == "other");

        ScrollToEnd("actuContainer");
        // The second scroll comes while the request of the first is unanswered and must not send
        // another; the count below would reveal it.
        ScrollToEnd("actuContainer");
        EXPECT_EQ(http->Reply("getpartnernews", ListOf("news", {})), asking(10));
        EXPECT_EQ(http->Count("getpartnernews") + http->Count("getpartnerwishlists"), 0);
        EXPECT_EQ(FindAll("WishCard").size(), 1u);
    }
}

TEST_F(WishListTest, AnUnreadableQuestionLeavesTheScreenFreeToTryAgain) {
    // Reading the single-answer question below is expected to throw.
    AllowExceptions();
    Gui().Open("HomeGiftPanel");
    // One unreadable question gives up the whole screen, the readable one included, and the hub is
    // shown again.
    http->Reply("getwishlists",
                ListOf("questions", {QuestionOf("q"), QuestionOf("q", {{"answer", {"Seule"}}})}));
    EXPECT_FALSE(Busy().IsShown());
    EXPECT_EQ(Screen(), "HomePartnerPanel");
    Open({QuestionOf("q")});
    // One card and not two: nothing is left of the "q" from the opening that failed.
    EXPECT_EQ(FindAll("WishCard").size(), 1u);
}

}  // namespace
