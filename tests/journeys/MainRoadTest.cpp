#include "support/Journey.h"

TEST_F(Journey, SignsInWinsABananaAndIsStillSignedInAfterARestart) {
    Launch();
    EXPECT_TRUE(IsVisible("partnerContainer/valbrune"));
    Tap("Basketball");
    EXPECT_FALSE(IsVisible("partnerContainer/valbrune"));
    SignIn();
    const int bananas = Config().user->bananas;
    EXPECT_EQ(Text("HomePartnerPanel/bananas"), QString::number(bananas));

    EnterSpace("valbrune");
    WaitForScreen("CGUPanel");
    Tap("showPrivacy");
    Tap("CGUAccept");
    Tap("PrivacyModal/OnAccept");
    WaitForScreen("PartnerHomePanel");

    Tap("Jouer");
    Tap("Quiz");
    WaitForScreen("TriviaPanel");
    Tap(server.RightAnswerTo(Text("question")));
    WaitFor([&] { return Shows("BIEN JOUÉ !"); }, "the verdict");
    WaitFor([&] { return Text("GlobalTopMenuST/bananas") == QString::number(bananas + 1); }, "the banana");

    Tap("Quitter");
    Press(Qt::Key_Escape);
    Tap("AppQuitModal/OnLeave");
    ASSERT_TRUE(application->hasQuit);
    QuitApp();

    Launch();
    EXPECT_EQ(Text("HomePartnerPanel/pseudo"), "jubo");
    EXPECT_EQ(Text("HomePartnerPanel/bananas"), QString::number(bananas + 1));

    const QString token = Config().appToken;
    ChooseInMenu("Se déconnecter");
    Tap("Logout");
    WaitForVisible("HomePartnerPanel/Se connecter");
    EXPECT_FALSE(Config().HasToken());
    EXPECT_THAT(LoggedLines(),
                testing::Each(testing::Not(testing::AnyOf(HasText(token), HasText(Password)))));
}
