/*
 * Checks how a link is split into a page and a space, and what following one does in the running
 * app: it signs in again with a stored pair under the link's space, then opens the page. The tests
 * raise the application's link event themselves and answer the request through `http`, so they
 * decide when a sign-in succeeds or is refused. What `Config()` holds when the link arrives
 * decides which request goes out, so credentials and space are set before `Receive`. A link that
 * comes during a loading waits for that loading to end.
 */
#include "accounts/signin/DeepLink.h"
#include "shell/MainManager.h"
#include "support/ScreenTest.h"

namespace {

const QString Address = "jubolark://callback/oauth/jubolark";
// The data joins the token and the user's id with "###": this reply leaves "neuf" as `appToken`.
const Json Welcome{{"success", true}, {"message", "Bon retour"}, {"data", "neuf###u1"}};

}  // namespace

class DeepLinkTest : public ScreenTest {
protected:
    void Receive(const QString& target) { application->OnDeepLink.Raise(Address + '?' + target); }

    /// Receives the link during a loading, and ends that loading.
    void LoadWith(const QString& target) {
        Gui().Open("LoadingPanel");
        Receive(target);
        // The link must be held back while the loading runs, so no sign-in may have gone out yet.
        EXPECT_EQ(http->Count("logintoken"), 0);
        FinishLoading({{"user", ToJson(Samples::Player())}});
    }
};

TEST(DeepLink, ReadsThePageAndTheSpaceOrNothing) {
    // The page and the space are the first two parts between the first "?" and the next one. Text
    // before the address, a third part and a second "?" are ignored, so "Home?a/b" has no space
    // and gives no link.
    const std::pair<QString, QString> cases[] = {{Address + "?Home/foot", "Home in foot"},
                                                 {"x " + Address + "?Home/foot/more?a/b", "Home in foot"},
                                                 {Address + "?/", " in "},
                                                 {Address + "?Home", ""},
                                                 {Address + "?Home?a/b", ""},
                                                 {Address + "/Home/foot", ""},
                                                 {"https://callback/oauth/jubolark?Home/foot", ""},
                                                 {"", ""}};
    for (const auto& [url, expected] : cases) {
        const auto link = DeepLink::Parse(url);
        // A missing link becomes an empty string, which stays distinct from the link "/", whose
        // two empty parts give " in ".
        EXPECT_EQ(link ? link->page + " in " + link->spaceId : QString(), expected) << qPrintable(url);
    }
}

TEST_F(DeepLinkTest, SignsInWithTheFirstPairThenOpensThePage) {
    SignIn();
    // With a Facebook pair beside the ordinary token, the Facebook pair goes first, which is why
    // `logintoken` must stay at zero below.
    Config().fbToken = Config().fbUUID = "fb";
    Receive("FeedbackPanel/foot");
    Receive("EditProfilePanel/JuboLark");
    EXPECT_EQ(Config().RequireSpace().id, "foot");
    EXPECT_EQ(http->Count("logintoken"), 0);

    http->Reply("fblogin", Welcome);
    EXPECT_EQ(Screen(), "FeedbackPanel");
    EXPECT_EQ(Config().appToken, "neuf");
    EXPECT_EQ(LastToast(), "Bon retour");
    EXPECT_EQ(analytics->Count("login"), 1);

    // Answers the second link's request. The refusal clears the Facebook pair and leaves
    // EditProfilePanel unopened; the ban's reason is the text between the two "#".
    http->Reply("fblogin", {{"success", false}, {"message", "banned#triche#"}});
    EXPECT_EQ(Screen(), "FeedbackPanel");
    EXPECT_TRUE(Config().fbToken.isEmpty());
    EXPECT_TRUE(Busy().IsShowing("Vous avez été banni pour la raison suivante: triche"));
}

TEST_F(DeepLinkTest, TheLinksSpaceLastsOnlyForItsSignIn) {
    AllowExceptions();
    const auto space = [] {
        const auto& current = Config().currentNamespace;
        return current ? current->id : QString("none");
    };
    Receive("PartnerHomePanel/foot");
    EXPECT_EQ(space(), "none") << "a guest sends no sign-in";
    SetSpace("basket");
    Receive("PartnerHomePanel/foot");
    EXPECT_EQ(space(), "basket");
    EXPECT_EQ(http->Count("logintoken"), 0);

    // Each way a sign-in can fail gives back the space of before.
    const std::function<void()> failures[] = {
        [&] {
            http->Reply("logintoken", {{"success", false}, {"message", "Session expirée"}});
        },
        [&] { http->Take("logintoken").ReplyRaw("<html>"); },
    };
    // `SignIn` is repeated in the loop because a refusal clears the token, and without a token the
    // next link would send nothing.
    for (const auto& fail : failures) {
        SignIn();
        Receive("PartnerHomePanel/foot");
        EXPECT_EQ(space(), "foot");
        fail();
        EXPECT_EQ(space(), "basket");
    }

    // Two links on their way: the second's refusal leads back past the first, and a space chosen since stays.
    SignIn();
    // The space goes from basket to foot to other. The first refusal must not disturb the second
    // link, still on its way, and the second must restore basket, not foot, whose sign-in has
    // failed too.
    Receive("PartnerHomePanel/foot");
    Receive("PartnerHomePanel/other");
    http->Reply("logintoken", {{"success", false}, {"message", "Session expirée"}});
    EXPECT_EQ(space(), "other");
    http->Reply("logintoken", {{"success", false}, {"message", "Session expirée"}});
    EXPECT_EQ(space(), "basket");

    SignIn();
    Receive("PartnerHomePanel/foot");
    // The space is changed while the request is pending, so the refusal must not put basket back
    // over it.
    SetSpace("other");
    http->Reply("logintoken", {{"success", false}, {"message", "Session expirée"}});
    EXPECT_EQ(space(), "other");
}

TEST_F(DeepLinkTest, ALinkThatWaitedForTheLoadingIsFollowedOnce) {
    SignIn();
    LoadWith("FeedbackPanel/basket");
    http->Reply("logintoken", Welcome);
    Advance(1s);
    EXPECT_EQ(Screen(), "FeedbackPanel");
    EXPECT_EQ(MainManager::Instance()->State(), AppState::Connected);

    // A second loading without a new link must end on the home screen; FeedbackPanel here would
    // mean that the first link was still waiting.
    Gui().Open("LoadingPanel");
    FinishLoading({{"user", ToJson(Samples::Player())}});
    EXPECT_EQ(Screen(), "HomePartnerPanel");
}

TEST_F(DeepLinkTest, NoLinkLeavesThePlayerOnTheLoadingScreen) {
    AllowExceptions();
    SignIn();
    // An unknown page, an unknown space and a modal in place of a screen.
    for (const QString target : {"Nowhere/JuboLark", "PartnerHomePanel/unknown", "PlaybookModal/JuboLark"}) {
        LoadWith(target);
        http->Reply("logintoken", Welcome);
        Advance(1s);
        EXPECT_EQ(Screen(), "HomePartnerPanel") << qPrintable(target);
    }
    // The last target of the loop did open, but as a modal over the home screen, so `Screen()` did
    // not change.
    EXPECT_TRUE(IsVisible("PlaybookModal"));

    LoadWith("Home/foot");
    http->Reply("logintoken", {{"success", false}, {"message", "Session expirée"}});
    EXPECT_EQ(Screen(), "HomePartnerPanel");
    EXPECT_FALSE(Config().HasToken());

    LoadWith("Home/foot");  // As a guest now.
    EXPECT_EQ(Screen(), "HomePartnerPanel");
    EXPECT_FALSE(Config().currentNamespace);
}
