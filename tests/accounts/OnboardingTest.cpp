/*
 * Checks when the introduction, the playbook and the tutorial video count as done. The
 * introduction is accepted only by its last button, the playbook leaves that flag alone, and the
 * tutorial is marked as seen when its video reaches the end.
 */
#include "accounts/onboarding/Guides.h"
#include "platform/storage/Preferences.h"
#include "support/ScreenTest.h"

using OnboardingTest = ScreenTest;

TEST_F(OnboardingTest, TheHubShowsTheIntroductionUntilItIsAccepted) {
    Config().accept = false;
    Gui().ShowHome();
    EXPECT_FALSE(IsVisible("IntroModal/previous"));
    EXPECT_FALSE(IsVisible("IntroModal/OnAccept"));
    Tap("IntroModal/next");
    EXPECT_EQ(Text("IntroModal/pageText"), "Étape 2/4");
    Tap("IntroModal/OnBack");
    // Going back leaves the introduction without accepting it, so the hub must show it again, from
    // its first step.
    EXPECT_FALSE(Config().accept);

    Gui().ShowHome();
    EXPECT_EQ(Text("IntroModal/pageText"), "Étape 1/4");
    while (IsVisible("IntroModal/next")) Tap("IntroModal/next");
    // Turning pages must replace the page shown, not pile up new ones.
    EXPECT_EQ(FindAll("IntroModal/Page").size(), 1);
    Tap("IntroModal/OnAccept");
    Gui().ShowHome();
    EXPECT_FALSE(IsVisible("IntroModal"));
}

TEST_F(OnboardingTest, ThePlaybookAcceptsNothing) {
    Config().accept = false;
    Gui().ShowModal<PlaybookModal>();
    while (IsVisible("PlaybookModal/next")) Tap("PlaybookModal/next");
    Tap("PlaybookModal/OnAccept");
    EXPECT_FALSE(IsVisible("PlaybookModal"));
    EXPECT_FALSE(Config().accept);
}

TEST_F(OnboardingTest, TheTutorialCountsAsSeenOnlyOnceItHasEnded) {
    Gui().ShowTutoModal();
    Tap("TutoModal/Close");
    Gui().ShowTutoModal();
    video->Fail();
    EXPECT_FALSE(IsVisible("TutoModal"));
    EXPECT_EQ(LastToast(), "Impossible de lire la vidéo");
    EXPECT_FALSE(Config().tutorial);

    // Closing the tutorial and a video that failed both left it unseen, so it opens a third time.
    Gui().ShowTutoModal();
    video->FinishPreparing();
    EXPECT_TRUE(video->Last().playing);
    video->ReachEnd();
    EXPECT_FALSE(IsVisible("TutoModal"));
    // Reads the saved preferences and not `Config()`, so the flag must have been written to
    // storage.
    EXPECT_THAT(Preferences::Get().GetString("configuration"), HasText(R"("tutorial":true)"));
}
