/*
 * Plays the server to a loading run. The reply to loading gives the number of packages and a hash,
 * then loading/0, loading/1 and so on bring a key with its value, to be put into Config(). The
 * screen polls the run's progress, so the move to the hub comes on an Advance after the last
 * reply, not with it. Packages that cannot be used still count as received, which keeps a bad one
 * from holding up the run.
 */
#include "platform/storage/Preferences.h"
#include "platform/widgets/FillBar.h"
#include "support/ScreenTest.h"

namespace {

class LoadingTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        // Opening the panel starts a run, so its loading request is already waiting when a test
        // begins.
        Gui().Open("LoadingPanel");
    }
    // The value travels as JSON printed into a string. Hashes are plain strings, so the tests
    // write those replies out by hand.
    static Json Package(const QString& key, const Json& value) {
        return {{"key", key}, {"value", PrintJson(value)}};
    }
};

TEST_F(LoadingTest, AsksForEveryPackageAtOnceAndEndsOnTheHubAtTheNextPoll) {
    const Json body = http->Reply("loading", {{"numberToLoad", 3}, {"hash", "h"}});
    EXPECT_EQ(body.size(), 38);
    EXPECT_EQ(body.at("namespaces"), "");
    EXPECT_EQ(Field<QString>(body, "appUUID").size(), 32);

    EXPECT_EQ(http->Reply("loading/0", {{"key", "tipHash"}, {"value", "t2"}}), Json({{"hash", "h"}}));
    // Package 2 arrives ahead of 1: the bar counts arrivals, 2 of 3, but the catalogue is built in
    // package order, so the text "last" ends up at the back. The two tips share an id and both
    // stay.
    http->Reply("loading/2", Package("tips", {{"id", "1"}, {"text", "last"}}));
    Advance(3s);
    EXPECT_DOUBLE_EQ(Find<FillBar>("loadingBar")->AnchorMax(), 2.0 / 3);
    EXPECT_EQ(Config().tipHash, "") << "a hash must not be stored ahead of its catalogue";
    http->Reply("loading/1", Package("tips", {{"id", "1"}}));
    Advance(1s);

    EXPECT_EQ(Screen(), "HomePartnerPanel");
    EXPECT_EQ(Config().tips.size(), 2);
    EXPECT_EQ(Config().tips.back().text, "last");
    EXPECT_EQ(Config().avatars.size(), 3);
    EXPECT_THAT(Preferences::Get().GetString("configuration"), HasText(R"("tipHash":"t2")"));
}

TEST_F(LoadingTest, PackagesOfOneSpaceAreMerged) {
    FinishLoading({{"namespaces", {{"id", "a"}, {"label", "Old"}, {"logo", "crest"}}},
                   {"namespaces", {{"id", "b"}}},
                   {"namespaces", {{"id", "a"}, {"label", "New"}}}});
    // The two packages for a become one entry. Its label comes from the later one, with the clash
    // logged, and its logo from the earlier one, because the later has none to put in its place.
    ASSERT_EQ(Config().namespaces.size(), 2);
    EXPECT_EQ(Config().namespaces[1].label, "New");
    EXPECT_EQ(Config().namespaces[1].logo, "crest");
    EXPECT_THAT(LoggedLines(),
                testing::Contains("Unhandled branch: Both packages have values in the field label"));
}

TEST_F(LoadingTest, BadPackagesStillCountAndNeverReachTheCredentials) {
    SignIn();
    FinishLoading({{"appToken", "stolen"},
                   {"nonsense", 1},
                   {"user", {{"email", "private@courriel.example"}, {"bananas", "many"}}},
                   {"leagues", "empty"},
                   {"avatars", Json::object()},
                   {"achievements", {{"image", "/badge.png"}, {"image_encoding", "Binary"}}}});
    EXPECT_EQ(Screen(), "HomePartnerPanel");
    EXPECT_EQ(Config().appToken, "token");
    // Bananas given as text make the record unreadable, and the user from SignIn does not stay in
    // its place. An empty avatar object, by contrast, still makes one entry.
    EXPECT_FALSE(Config().user);
    EXPECT_TRUE(Config().leagues.empty());
    EXPECT_EQ(Config().avatars.size(), 1);
    EXPECT_THAT(LoggedLines(), testing::Each(testing::Not(HasText("private@"))));
    WaitFor([this] { return socket->Count("api:get-media") == 1; }, "the prefetch");
}

TEST_F(LoadingTest, ACatalogueThatMayLackAPackageDoesNotGetItsHash) {
    http->Reply("loading", {{"numberToLoad", 3}});
    http->Reply("loading/0", {{"key", "tipHash"}, {"value", "t2"}});
    http->Reply("loading/1", Package("tips", {{"id", "1"}}));
    // What package 2 held cannot be known, and it may have been tips. Were t2 stored, the one tip
    // received would pass for the whole catalogue that the hash names.
    http->Take("loading/2").ReplyRaw("<html>Bad Gateway</html>", 502);
    Advance(1s);
    EXPECT_EQ(Config().tips.size(), 1);
    EXPECT_EQ(Config().tipHash, "");
}

TEST_F(LoadingTest, AnUnusableReplyIsToldAndTriedAgain) {
    AllowExceptions();
    // Not JSON, no count, a negative count and one too large. Each round lasts 5 s: nothing is
    // asked by 4 s, and the next round takes the new request at 5 s. Four rounds make the 20 s
    // after which the modal shows.
    for (const char* reply : {"<html>", "{}", R"({"numberToLoad": -1})", R"({"numberToLoad": 100001})"}) {
        toasts.clear();
        http->Take("loading").ReplyRaw(reply);
        EXPECT_THAT(LastToast(), HasText("Erreur lors du chargement")) << reply;
        Advance(4s);
        EXPECT_EQ(http->Count("loading"), 0);
        Advance(1s);
    }
    EXPECT_TRUE(IsVisible("ShowReinitModal")) << "the way out appears after 20 s";
}

TEST_F(LoadingTest, ARunEndsWithItsScreen) {
    Config().fbToken = "fb";
    Config().fbUUID = "f1";
    http->Reply("loading", {{"numberToLoad", 2}});
    http->Reply("loading/0", Package("tips", {{"id", "1"}}));
    // Kept unanswered while the refused login leads to the menu. Its late reply completes the
    // count, 2 of 2, and would open the hub if the run outlived its screen.
    const auto last = http->Take("loading/1");
    socket->Push("api:wrong-token");
    http->Reply("fblogin", {{"success", false}, {"message", "Jeton refusé"}});
    ASSERT_EQ(Screen(), "MenuPanel");

    last.Reply(Package("tips", {{"id", "2"}}));
    Advance(3s);
    EXPECT_EQ(Screen(), "MenuPanel");
}

TEST_F(LoadingTest, AnEarlierRunsRepliesAreIgnored) {
    http->Reply("loading", {{"numberToLoad", 1}});
    const auto late = http->Take("loading/0");
    Gui().Open("LoadingPanel");
    http->Reply("loading", {{"numberToLoad", 1}});
    // Both runs use the path loading/0, so the path cannot tell them apart. Counted for the second
    // run, this reply would complete it, 1 of 1, and bring in the wrong user.
    late.Reply(Package("user", {{"id", "previous"}}));
    Advance(2s);
    EXPECT_EQ(Screen(), "LoadingPanel");
    EXPECT_FALSE(Config().user);
}

TEST_F(LoadingTest, TheFirstEntryStrictlyInForceGivesTheLook) {
    const auto dated = [](int fromSeconds, const Json& fields) {
        Json entry{{"starting_date", StartTime().addSecs(fromSeconds).toUTC().toString(Qt::ISODateWithMs)},
                   {"ending_date", "2099-01-01T00:00:00.000Z"}};
        entry.update(fields);
        return entry;
    };
    EXPECT_EQ(LoadingBackground::GetCurrentColor(), QColor(139, 204, 179));
    // The start must lie before now: red begins at this very moment and is passed over, the second
    // entry began 1 s ago and wins, and blue is in force too but stands later in the list. The
    // winner's colour is read as RRGGBBAA with the alpha dropped, where Qt's own eight-digit form
    // puts the alpha first.
    Config().loadingBackgrounds = FromJson<std::vector<LoadingBackground>>(
        {dated(0, {{"color", "red"}}), dated(-1, {{"color", "#00FF0080"}}), dated(-9, {{"color", "blue"}})});
    EXPECT_EQ(LoadingBackground::GetCurrentColor(), QColor(0, 255, 0));

    auto& headers = Config().applicationHeaders;
    // AAAA is valid base64 but no picture, so the default header stands in. That result must not
    // stick: a good image put into the same entry is expected to show at once.
    headers = {FromJson<ApplicationHeader>(dated(-1, {{"image", "AAAA"}, {"image_encoding", "B64"}}))};
    EXPECT_EQ(ApplicationHeader::GetCurrentSpriteSync(), Sprite::FromAsset("Images/default_header"));
    headers[0].image = Samples::PngBase64();
    EXPECT_EQ(ApplicationHeader::GetCurrentSpriteSync().Size(), QSize(8, 8));
}

}  // namespace
