/*
 * Starts the application with stored credentials and no network, and checks that it waits on the
 * loading screen instead of looking signed out. SetUp stores the token pair and cuts the socket
 * before a test opens its first screen. Refuse then fails the posts while time passes, and
 * Reconnect restores the link and waits for the next sending, which the test answers.
 */
#include "shell/loading/LoadingPanel.h"
#include "support/ScreenTest.h"

namespace {

class OfflineStartTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        Config().appToken = "token";
        Config().appUUID = "u1";
        Config().appConnected = true;
        socket->SetConnected(false);
    }
    /// Lets that long pass with no network: every post fails before it leaves.
    void Refuse(Seconds duration) {
        // Time moves in steps of 250 ms, so Refuse(5s) makes 20 turns. Each turn first fails
        // whatever is pending, so that a post sent again during one step is refused at the next.
        for (Seconds spent{}; spent < duration; spent += 250ms) {
            while (!http->pending.empty()) http->Take(http->pending.front().name).GiveNoResponse();
            Advance(250ms);
        }
    }
    /// The network is back: lets the next sending of `name` come.
    void Reconnect(const QString& name) {
        socket->SetConnected(true);
        // Gives up after 40 steps, which is 10 seconds, so a request that never comes cannot hang
        // the test.
        for (int step = 0; step < 40 && !http->Count(name); ++step) Advance(250ms);
    }
};

TEST_F(OfflineStartTest, AStartWithNoNetworkWaitsForItOnTheLoadingScreenAndSignsInOnceItIsBack) {
    Gui().Open("MenuPanel");
    Refuse(5s);
    EXPECT_EQ(Screen(), "MenuPanel");
    EXPECT_TRUE(Busy().IsShowing(""));

    Refuse(6s);
    EXPECT_EQ(Screen(), "LoadingPanel");
    EXPECT_TRUE(Shows(LoadingPanel::AwaitingNetwork));
    EXPECT_FALSE(IsVisible("Mon compte JuboLark")) << "nothing looks signed out";
    for (int minute = 0; minute < 5; ++minute) {
        Refuse(1min);
        ASSERT_EQ(Screen(), "LoadingPanel");
        EXPECT_TRUE(Shows(LoadingPanel::AwaitingNetwork));
    }
    EXPECT_THAT(toasts, testing::IsEmpty()) << "the screen says that it waits";
    EXPECT_EQ(http->Count("loading"), 0) << "nobody is signed in before the sign-in's answer";
    EXPECT_EQ(Config().appToken, "token");
    EXPECT_EQ(Config().appUUID, "u1");

    Reconnect("logintoken");
    // Reply returns the body of the request it answers, which shows that the stored pair survived
    // the long wait unchanged.
    EXPECT_EQ(http->Reply("logintoken", {{"success", true}, {"message", "Bon retour ana !"}}),
              Json({{"appToken", "token"}, {"appUUID", "u1"}}));
    Advance();
    EXPECT_EQ(Screen(), "LoadingPanel");
    EXPECT_FALSE(Shows(LoadingPanel::AwaitingNetwork));
    FinishLoading({{"user", ToJson(Samples::Player())}});
    EXPECT_EQ(Screen(), "HomePartnerPanel");
    EXPECT_TRUE(Config().SignedInUser());
    EXPECT_TRUE(Config().appConnected);
    EXPECT_EQ(analytics->Count("login"), 1);
}

TEST_F(OfflineStartTest, ALoadingWithNoNetworkSaysSoAndGoesOnWhenItIsBack) {
    Gui().Open("LoadingPanel");
    Refuse(9s);
    EXPECT_FALSE(Shows(LoadingPanel::AwaitingNetwork)) << "not before the connection notice's patience";
    Refuse(3min);
    EXPECT_TRUE(Shows(LoadingPanel::AwaitingNetwork));
    EXPECT_THAT(toasts, testing::IsEmpty());
    Reconnect("loading");
    FinishLoading({{"user", ToJson(Samples::Player())}});
    EXPECT_EQ(Screen(), "HomePartnerPanel");
}

// The outside pair is tried before the application's own. Its refusal clears fbToken and returns
// to MenuPanel, which then sends the pair stored by SetUp.
TEST_F(OfflineStartTest, AnOutsideSignInRefusedOnceTheNetworkIsBackLeadsToTheStartScreen) {
    Config().fbToken = "fb";
    Config().fbUUID = "f1";
    Gui().Open("MenuPanel");
    Refuse(11s);
    ASSERT_EQ(Screen(), "LoadingPanel");
    Reconnect("fblogin");
    http->Reply("fblogin", {{"success", false}, {"message", "Jeton refusé"}});
    Advance();
    EXPECT_EQ(Screen(), "MenuPanel");
    EXPECT_EQ(Config().fbToken, "");
    EXPECT_EQ(http->Count("logintoken"), 1) << "the next stored pair, as at every showing";
}

}  // namespace
