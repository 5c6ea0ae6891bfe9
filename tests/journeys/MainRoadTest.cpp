/*
 * Follows one player from the first launch through signing in, accepting the terms and winning a
 * quiz to a restart and a sign-out. The banana won before the restart has to be there after it,
 * with no second sign-in. The log and the analytics of the whole run are then searched for
 * secrets.
 */
#include <QFile>

#include "platform/storage/Folders.h"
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

    // Copied before the sign-out, which clears it, as the search at the end needs its text.
    const QString token = Config().appToken;
    ChooseInMenu("Se déconnecter");
    Tap("Logout");
    WaitForVisible("HomePartnerPanel/Se connecter");
    EXPECT_FALSE(Config().HasToken());

    QFile analytics(PersistentDataPath() + "/analytics.jsonl");
    ASSERT_TRUE(analytics.open(QIODevice::ReadOnly));
    const QStringList events = QString(analytics.readAll()).split('\n');
    EXPECT_THAT(events, testing::Contains(HasText("open_TriviaPanel")));
    // Neither the session token nor the password may occur in any line of the two.
    EXPECT_THAT(LoggedLines() + events,
                testing::Each(testing::Not(testing::AnyOf(HasText(token), HasText(Password)))));
}
