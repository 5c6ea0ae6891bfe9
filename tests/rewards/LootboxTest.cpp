/*
 * Takes the daily box through its panel, its calendar and its return modal, then the list of won
 * contests, against doubles of the HTTP service and the socket. A test opens a screen, answers the
 * request it sent with http->Reply, then reads the labels, the toasts or the current screen. Reply
 * hands back the body that was sent, so one line can both check a request and answer it. Count
 * gives the requests still waiting, which is why it is 0 again after a Reply.
 */
#include "rewards/lootbox/DailyModal.h"
#include "rewards/lootbox/DailyPanel.h"
#include "rewards/lootbox/ReturnModal.h"
#include "support/ScreenTest.h"

namespace {

class LootboxTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        SignIn();
    }
    static Json Contest(const QString& name, const QString& start = "2024-03-01",
                        const QString& end = "2024-04-10") {
        return {{"name", name},
                {"type", "Normal"},
                {"dateStart", start + "T12:00:00.000Z"},
                {"dateEnd", end + "T12:00:00.000Z"}};
    }
    void ShowBox(const std::vector<Json>& contests = {}) {
        Gui().ShowPanel<DailyPanel>(*Lootbox::Get("day3"));
        http->Reply("getpartnercontests", {{"contests", contests}});
    }
    /// Per page: "#" for a neighbour's picture, "_" for the blank at an end, "." when hidden.
    QString Neighbours() const {
        QString marks;
        // The hidden case is tested first, so a page out of use gives "." whatever its picture
        // holds.
        for (const SceneObject* page : Find("OtherProductContainer")->Children())
            marks += !page->IsActive() ? '.' : page->Find("Image/ProductImage")->IsActive() ? '#' : '_';
        return marks;
    }
};

TEST_F(LootboxTest, TheHubOpensTheBoxWithTheMonthsContests) {
    Gui().UnloadPanels();
    Gui().ShowHome();
    // No tap opens the box: the reply to check-lootbox does, and its id day3 becomes the 3 on the
    // panel.
    http->Reply("check-lootbox", {{"success", true}, {"id", "day3"}, {"nextLoot", nullptr}});
    // Three of the five are paged, in the order of the reply. Left out are old, which starts in
    // February, and over, which ends on 4 March; C, ending on 5 March, stays, and so does B, which
    // starts on the 20th.
    const Json contests{Contest("old", "2024-02-20"), Contest("A"),
                        Contest("over", "2024-03-01", "2024-03-04"), Contest("B", "2024-03-20"),
                        Contest("C", "2024-03-02", "2024-03-05")};
    EXPECT_EQ(http->Reply("getpartnercontests", {{"contests", contests}}).at("namespace"), "own");
    EXPECT_EQ(Text("DailyPanel/day"), "3");

    // B, with a contest on either side, has two pictures; A and C, at the ends, have one picture
    // and one blank.
    for (const auto& [name, neighbours] : {std::pair("A", "_#."), {"B", "#.#"}, {"C", ".#_"}}) {
        EXPECT_EQ(Text("productname"), name);
        EXPECT_EQ(Neighbours(), neighbours);
        if (IsVisible("next")) Tap("next");
    }
    // A lone contest leaves one hidden page, so neither a picture nor a blank.
    ShowBox({Contest("alone")});
    EXPECT_EQ(Neighbours(), ".");
    ShowBox();
    EXPECT_TRUE(IsVisible("EmptyState"));
    EXPECT_FALSE(IsVisible("day") || IsVisible("next"));
}

TEST_F(LootboxTest, ADragTurnsTheCarouselAndOnlyATapOpensTheContest) {
    ShowBox({Contest("A"), Contest("B"), Contest("C")});
    Draw();
    const QQuickItem* card = Find("productContainer/ContestCarouselTile");
    const QPoint centre = card->mapToScene(card->boundingRect().center()).toPoint();
    // A swipe covers two thirds of the card and begins and ends on it, on the very tile whose tap
    // opens the contest. Leftward goes on from A to B to C, rightward back to B.
    const QPoint sideways(static_cast<int>(card->width() / 3), 0);
    for (const auto& [from, to, shown] : {std::tuple(centre + sideways, centre - sideways, "B"),
                                          {centre + sideways, centre - sideways, "C"},
                                          {centre - sideways, centre + sideways, "B"}}) {
        Swipe(from, to);
        EXPECT_EQ(Text("productname"), shown);
        EXPECT_FALSE(IsVisible("PartnerContestModal"));
    }
    Tap("productContainer/ContestCarouselTile");
    EXPECT_TRUE(IsVisible("PartnerContestModal"));
}

TEST_F(LootboxTest, ABoxIsClaimedUntilItIsGrantedAndAgainAfterALogout) {
    for (const bool granted : {false, true}) {
        ShowBox();
        Tap("Ouvrir le coffre");
        EXPECT_EQ(http->Reply("get-lootbox", {{"success", granted}, {"message", "Plus tard"}}),
                  Json({{"id", "day3"}, {"appUUID", "u1"}}));
        // The toasts pile up over both passes, so a single entry after the second one means that a
        // granted box adds none.
        EXPECT_THAT(toasts, testing::ElementsAre("Plus tard"));
        EXPECT_EQ(Screen(), "HomePartnerPanel");
    }
    ShowBox();
    Tap("Ouvrir le coffre");
    EXPECT_EQ(http->Count("get-lootbox"), 0);

    Gui().Logout();
    socket->Reply("api:logout", {});
    ShowBox();
    Tap("Ouvrir le coffre");
    EXPECT_EQ(http->Count("get-lootbox"), 1);
}

TEST_F(LootboxTest, AClaimThatCanReachNoServerEndsNotOpenedWithinThePatienceAndStopsWithItsScreen) {
    // Every connection is refused, as on a phone without a network.
    int sendings = 0;
    const auto refuseFor = [&](Seconds duration) {
        for (Seconds spent{}; spent < duration; spent += 1s) {
            // The requests waiting are refused before the clock moves, so one sent during the last
            // Advance is left for the next call to refuse and count.
            for (; http->Count("get-lootbox"); ++sendings) http->Take("get-lootbox").GiveNoResponse();
            Advance(1s);
        }
    };
    ShowBox();
    Tap("Ouvrir le coffre");
    refuseFor(ChangePatience - 10s);
    EXPECT_TRUE(Busy().IsShown()) << "a short loss of the network costs nothing";
    EXPECT_THAT(toasts, testing::IsEmpty());
    refuseFor(10s);
    EXPECT_THAT(toasts, testing::ElementsAre("Votre coffre n'a pas été ouvert. Vous pouvez réessayer."));
    EXPECT_FALSE(Busy().IsShown());
    EXPECT_FALSE(Shows("Vérifier votre connexion internet"));
    EXPECT_EQ(Screen(), "DailyPanel");
    EXPECT_TRUE(Find<Button>("Ouvrir le coffre")->IsInteractable());
    EXPECT_EQ(http->Count("loading"), 0) << "nothing was done, so nothing is asked";
    sendings = 0;
    refuseFor(30min);
    EXPECT_EQ(sendings, 0) << "no longer sent";

    // Once its screen has gone, nobody waits for it.
    toasts.clear();
    Tap("Ouvrir le coffre");
    refuseFor(2s);
    Gui().ShowHomePartner();
    sendings = 0;
    refuseFor(ChangePatience);
    // One sending is allowed, since a request made in the last of the two seconds above may still
    // be waiting here.
    EXPECT_LE(sendings, 1);
    EXPECT_THAT(toasts, testing::IsEmpty());
    EXPECT_FALSE(Http().SilentSince());
}

TEST_F(LootboxTest, TheReturnModalOpensWithOrWithoutAQuote) {
    const auto open = [this](const char* nextBonus, const Json& reply) {
        Gui().ShowModal<ReturnModal>(*Lootbox::Get("day3"), nextBonus);
        http->Reply("getquote", reply);
    };
    open("0", {{"quote", {{"quote", "Une banane par jour"}, {"auteur", "Jubo"}}}});
    EXPECT_EQ(Text("bonus"), "+ 15");
    EXPECT_EQ(Text("Auteur"), "Jubo");
    EXPECT_FALSE(IsVisible("nextDayBonus"));

    // The second pass repeats the claim after a logout, and would find no request to answer if the
    // first grant were still remembered.
    for (int user = 0; user < 2; ++user) {
        open("20", Json::object());
        EXPECT_FALSE(IsVisible("Auteur"));
        EXPECT_EQ(Text("nextDayBonus"), "20");
        Tap("Récupérer");
        http->Reply("get-lootbox", {{"success", true}});
        EXPECT_EQ(Screen(), "LoadingPanel");
        Gui().Logout();
        socket->Reply("api:logout", {});
    }
}

TEST_F(LootboxTest, TheCalendarLightsTheDaysSoFarAndClaimsNothing) {
    Gui().ShowModal<DailyModal>(*Lootbox::Get("day3"));
    EXPECT_EQ(FindAll("LitDay").size(), 3);
    Tap("Ouvrir le coffre");
    EXPECT_FALSE(IsVisible("ChestGlow"));
    Tap("Sortir");
    EXPECT_FALSE(IsVisible("DailyModal"));
    EXPECT_EQ(http->Count("get-lootbox"), 0);
}

TEST_F(LootboxTest, WonContestsArePagedFromTheStartForEachUser) {
    const Json page{{"contests", std::vector(10, Contest("won"))}, {"hasMore", true}};
    // The second page is asked from skip 10, the tiles already held, and 10 + 1 make 11. With the
    // panels unloaded, the second pass has to ask from 0 again.
    for (int user = 0; user < 2; ++user) {
        Gui().UnloadPanels();
        Gui().Open("UserGiftPanel");
        Draw();  // Its wait, while the page is on its way.
        EXPECT_EQ(http->Reply("getcontestswinner", page),
                  Json({{"skip", 0}, {"limit", 10}, {"appUUID", "u1"}}));
        ScrollToEnd("ContestTile");
        WaitFor([this] { return http->Count("getcontestswinner") > 0; });
        EXPECT_EQ(http->Reply("getcontestswinner", {{"contests", {Contest("last")}}}).at("skip"), 10);
        EXPECT_EQ(FindAll("ContestTile").size(), 11);
    }
    EXPECT_FALSE(Find<Graphic>("ContestTile")->TakesTaps());
}

}  // namespace
