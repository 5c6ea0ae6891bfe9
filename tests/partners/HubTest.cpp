/*
 * Checks the hub that lists the partner spaces: which tiles a sport shows, what they count, and
 * what a tap on one leads to. The tests share the pattern of changing the configuration or pushing
 * a user, reloading the hub, tapping, and then reading the screen, the pending requests or the
 * analytics. The last three tests leave the tiles for sponsor campaigns, achievements and the
 * acceptance of the terms. Changes made after the hub was built need a reload before its tiles are
 * read.
 */
#include "platform/storage/Preferences.h"
#include "platform/widgets/ListContainer.h"
#include "platform/widgets/RowItem.h"
#include "support/ScreenTest.h"

namespace {

class HubTest : public ScreenTest {
protected:
    // Unloads the panels before showing the hub, so that it is built again from the configuration
    // and user as they now stand.
    static void Reload() {
        Gui().UnloadPanels();
        Gui().ShowHomePartner();
    }
    // Gives the names in row order, so that tests check the order of the tiles together with their
    // presence.
    QStringList Tiles() const {
        QStringList ids;
        for (SceneObject* row : Find<ListContainer>("partnerContainer")->Rows())
            ids << RowItem::Filled<SceneObject>(row)->Name();
        return ids;
    }
};

TEST_F(HubTest, ListsTheSpacesOfTheChosenSport) {
    EXPECT_THAT(Tiles(), testing::ElementsAre("own", "foot", "other"));
    EXPECT_FALSE(IsVisible("TriviaText"));
    EXPECT_EQ(http->Count("check-lootbox"), 0);
    Tap("Basketball");
    EXPECT_THAT(Tiles(), testing::ElementsAre("basket"));

    // With no space left in the configuration, the tap has nothing to list, and the message must
    // name the sport just tapped, not the one shown before.
    Config().namespaces.clear();
    Tap("Football");
    EXPECT_TRUE(Shows("Aucun espace football"));
    EXPECT_FALSE(Shows("Aucun espace basketball"));
}

TEST_F(HubTest, TilesCountTodaysPlaysAndLeadIntoTheSpace) {
    SignIn();
    PushUser([](User& user) {
        // Only "foot#3" counts for the space "foot": "football#4" merely begins alike and "broken"
        // has no number, hence 3/5. Of "foot#1" and "foot#5" the tile shows 5/5, neither the first
        // number nor the count of entries.
        user.playedTrivia = {"foot#3", "football#4", "broken"}, user.playedARFoot = {"foot#1", "foot#5"};
    });
    Reload();
    EXPECT_EQ(Text("foot/TriviaText"), "<sprite index=0 tint=1> 3/5");
    EXPECT_EQ(Text("foot/VideoText"), "<sprite index=0 tint=1> 0/5");
    EXPECT_EQ(Text("foot/ARFootText"), "<sprite index=0 tint=1> 5/5");
    EXPECT_FALSE(IsVisible("foot/ARBasketText"));

    Tap("foot");
    EXPECT_EQ(Screen(), "PartnerHomePanel");
    EXPECT_EQ(http->Take("enter-namespace").body,
              Json({{"type", "enternamespace"}, {"namespace", "foot"}, {"appUUID", "u1"}}));
    EXPECT_EQ(analytics->Events("open_namespace").at(0).at("opened_namespace_label"), "FC Pommier");
}

TEST_F(HubTest, APictureLostWithTheServerSignsNobodyOutAndComesWithTheReconnection) {
    Config().namespaces = {FromJson<Namespace>(
        {{"id", "far"}, {"sceneAR", "ar_football"}, {"logoBG", "/far.png"}, {"logoBG_encoding", "Binary"}})};
    socket->SetConnected(false);
    Reload();
    // The comma operator moves the clock by five seconds at each try and then yields whether the
    // picture has failed.
    const auto waitForFailure = [this] {
        WaitFor([this] { return Advance(5s), Find<Image>("far/PartnerImage")->HasFailed(); });
    };
    waitForFailure();
    Tap("far");
    EXPECT_EQ(Screen(), "PartnerHomePanel");

    Tap("ShowHomePartner");
    waitForFailure();
    socket->SetConnected(true);
    // The request must be seen before it is answered: the picture's bytes are pushed first, and
    // the reply with success follows them.
    WaitFor([this] { return socket->Count("api:get-media") > 0; }, "the request");
    socket->Push("api:stream-media", {}, {Samples::Png()});
    socket->Reply("api:get-media", {{"success", true}});
    WaitFor([this] { return Find<Image>("far/PartnerImage")->HasSprite(); }, "the picture");
}

TEST_F(HubTest, OnlyAPictureThatFailedLeadsToReinitialisation) {
    Config().namespaces = {
        FromJson<Namespace>({{"id", "slow"},
                             {"sceneAR", "ar_football"},
                             {"logoBG", "/slow.png"},
                             {"logoBG_encoding", "Binary"}}),
        FromJson<Namespace>(
            {{"id", "broken"}, {"sceneAR", "ar_football"}, {"logoBG", "AAAA"}, {"logoBG_encoding", "B64"}})};
    Reload();
    // This picture is still unanswered, neither shown nor failed, so the tap enters the space as
    // usual.
    Tap("slow");
    EXPECT_EQ(Screen(), "PartnerHomePanel");

    Tap("ShowHomePartner");
    WaitFor([this] { return Find<Image>("broken/PartnerImage")->HasFailed(); });
    Tap("broken");
    EXPECT_EQ(Screen(), "LoadingPanel");
    EXPECT_FALSE(Config().currentNamespace);
}

TEST_F(HubTest, TheLootBoxCheckIsRepeatedUntilItIsAnswered) {
    SignIn();
    Reload();
    // An unsuccessful answer leaves the question open, so the next return home asks again. The
    // second answer succeeds with an id that matches nothing, and that settles it: no request
    // follows and the hub stays.
    http->Reply("check-lootbox", {{"success", false}});
    Gui().ShowHome();
    http->Reply("check-lootbox", {{"success", true}, {"id", "not in the catalogue"}});
    Gui().ShowHome();
    EXPECT_EQ(http->Count("check-lootbox"), 0);
    EXPECT_EQ(Screen(), "HomePartnerPanel");
}

TEST_F(HubTest, ASpaceMustBeJoinedFirstButNotByAGuest) {
    Tap("other");
    EXPECT_EQ(Screen(), "PartnerHomePanel");
    SignIn();
    Gui().ShowHome();
    ASSERT_EQ(Screen(), "CGUPanel");

    // The first round leaves the user outside the space and the second lets her in. The terms must
    // be accepted anew in both, since the first "Rejoindre" of each round brings the toast.
    for (const bool granted : {false, true}) {
        Tap("showPrivacy");
        Tap("Rejoindre");
        EXPECT_EQ(LastToast(), "Vous devez accepter les CGU");
        Tap("CGUAccept");
        Tap("Rejoindre");
        // The user is pushed before the empty reply, because the screen is read straight after
        // that reply and only her list of spaces tells the two rounds apart.
        if (granted) PushUser([](User& user) { user.namespaces << "other"; });
        EXPECT_EQ(socket->Reply("api:join-namespace", {}), Json({{"namespace_id", "other"}}));
        EXPECT_EQ(Screen(), granted ? "PartnerHomePanel" : "CGUPanel");
    }
}

TEST_F(HubTest, CampaignsNeedTheSpaceTheTypeAndANamedSponsor) {
    auto& campaigns = Config().sponsorscampaigns;
    campaigns.insert(campaigns.end(), 2, campaigns[0]);
    campaigns[2].type = "JuboAds";
    campaigns[3].sponsor_id = "unknown";
    // One copy now differs by its type and another by its sponsor. The same list yields three,
    // none or one campaign, depending on the type asked for and on the current space.
    EXPECT_EQ(SponsorCampaign::GetCampaigns("Any", {}).size(), 3);
    EXPECT_TRUE(SponsorCampaign::ForGames().empty());
    SetSpace("foot");
    EXPECT_EQ(SponsorCampaign::ForGames().size(), 1);
}

TEST_F(HubTest, ObtainedAchievementsComeFirst) {
    SignIn();
    PushUser([](User& user) { user.achievements = {"champion", "unknown"}; });
    Gui().Open("AchievementPanel");
    // A second opening must not add the rows again: exactly two names are expected. The obtained
    // "champion" leads, and the id "unknown" yields no row.
    Gui().Open("AchievementPanel");
    QStringList names;
    for (const QQuickItem* label : FindAll("NameText")) names << label->property("text").toString();
    EXPECT_THAT(names, testing::ElementsAre("Champion", "Premiers pas"));
}

TEST_F(HubTest, AcceptingTheAppsTermsIsSavedAtOnce) {
    Config().accept = false;
    Gui().Open("AcceptModal");
    Tap("Continuer");
    EXPECT_EQ(LastToast(), "Vous devez accepter nos termes et politiques !");
    Tap("toggle");
    Tap("Continuer");
    // The stored text is read straight after the tap, with no time advanced in between.
    EXPECT_THAT(Preferences::Get().GetString("configuration"), HasText(R"("accept":true)"));
    EXPECT_TRUE(IsVisible("TutoModal"));
}

}  // namespace
