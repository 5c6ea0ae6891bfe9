/*
 * Plays the basket and football games through the screen, with a clock that the tests move on and
 * a device that merely counts sounds. Enter opens a game, the player throws or kicks, and once the
 * outcome is settled the game sends an "ar-useball" report. The report stays pending until the
 * test accepts or refuses it, and that reply decides what happens after a miss. A hit in basket
 * brings its next ball without waiting for it.
 */
#include <QTest>

#include "games/basket/ARGameManager.h"
#include "games/basket/ThrowBallManager.h"
#include "games/chooser/GameScene.h"
#include "games/football/GameManager.h"
#include "platform/services/Services.h"
#include "shell/MainManager.h"
#include "support/BallPlayer.h"
#include "support/ScreenTest.h"

using namespace Jubolark::AR;

namespace {

/// How loud the device is.
struct FakeAudio : Audio {
    // Keeps a reference to its device, which therefore has to outlive it. Each Play has to be
    // matched by one Stop: a second Stop would take the count below zero.
    struct FakeSound : Sound {
        explicit FakeSound(FakeAudio& device) : audio(device) {}
        void Play() override { ++audio.playing; }
        void Stop() override { --audio.playing; }
        void SetVolume(float value) override { audio.volume = value; }
        FakeAudio& audio;
    };
    std::unique_ptr<Sound> Load(const QString&) override { return std::make_unique<FakeSound>(*this); }
    int playing = 0;
    float volume = 0;
};

class BallGameTest : public ScreenTest {
protected:
    void SetUp() override {
        // Provided before the base class sets up, so that whatever is created there already finds
        // this device.
        Services::Provide<Audio>(audio);
        ScreenTest::SetUp();
        SignIn();
    }

    void Enter(const QString& space) {
        SetSpace(space);
        // A failed ASSERT_TRUE returns from this helper alone, and the test itself would go on.
        ASSERT_TRUE(
            GameScene::EnterFromReply({{"success", true}, {"scene", Config().RequireSpace().sceneAR}}));
        Advance();
        Advance(2.5s);
    }

    /// Accepts the pending report, and gives whether it told of a hit.
    bool Accept(int used) {
        return Field<bool>(http->Reply("ar-useball", {{"success", true}, {"bananas", 0}, {"rest", used}}),
                           "succeed");
    }

    // Counts the reports still waiting for a reply, so an answered one no longer shows here.
    int Reports() const { return http->Count("ar-useball"); }
    // Dereferences the instance unchecked, so it may be called only while its game is open.
    static ThrowBallManager& Thrower() { return *ThrowBallManager::Instance(); }
    static GameManager& Football() { return *GameManager::Instance(); }

    std::shared_ptr<FakeAudio> audio = std::make_shared<FakeAudio>();
    BallPlayer player{*this};
};

}  // namespace

TEST_F(BallGameTest, ABasketIsCheeredAndReportedOnceAndTheNextBallComesByItself) {
    Enter("basket");
    // Two events come with each new ball: two on entering, and four once the second ball is there.
    EXPECT_EQ(analytics->Count("user_activation"), 2);
    player.FlickWell();
    player.WaitUntil([&] { return Reports() > 0; });
    EXPECT_EQ(Text("ARGameManager/bananas"), "41");
    EXPECT_EQ(audio->playing, 1);

    // The cheer shows first and the next ball is ready 2.25 seconds after the report, which is
    // still unanswered. By then the sound has faded to about half, and later it stops.
    Advance(0.9s);
    EXPECT_TRUE(IsVisible("GifAR"));
    EXPECT_FALSE(Thrower().IsReady());
    Advance(1.35s);
    EXPECT_TRUE(Thrower().IsReady());
    EXPECT_NEAR(audio->volume, 0.5, 0.1);
    Advance(5s);
    EXPECT_EQ(audio->playing, 0);
    EXPECT_EQ(analytics->Count("user_activation"), 4);

    EXPECT_EQ(http->Reply("ar-useball", {{"success", true}, {"rest", 1}}),
              (Json{{"namespace", "basket"}, {"succeed", true}, {"appUUID", "u1"}}));
    EXPECT_EQ(Reports(), 0);
    // The reply's "rest" counts the balls used, out of five a day: 5 - 1 leaves 4.
    EXPECT_EQ(Text("remaining"), "4");
    PushUser([](User& user) { user.bananas = 50; });
    EXPECT_EQ(Text("ARGameManager/bananas"), "50");
}

TEST_F(BallGameTest, AMissWaitsForTheServerAndTheLastOneEndsTheGame) {
    Enter("basket");
    // Four used leaves one ball for the second round. Nine is more than the day's five and leaves
    // none, which ends the game.
    for (const int used : {4, 9}) {
        player.FlickFeebly();
        Advance(2.9s);
        EXPECT_EQ(Reports(), 0);
        Advance(1s);
        // Unlike after a hit, no ball comes until the report is answered.
        EXPECT_FALSE(Thrower().IsReady());
        EXPECT_FALSE(Accept(used));
    }
    EXPECT_EQ(analytics->Count("user_activation"), 4) << "no new sponsors after the last ball";
    EXPECT_TRUE(Gui().IsActive());
}

TEST_F(BallGameTest, ABallThatIsDraggedAsideGoesBackAndAPressElsewhereDoesNothing) {
    Enter("basket");
    const WorldObject* ball = Thrower().CurrentBall();
    const QVector3D home = ball->Position();
    const QPoint start = ARGameManager::Instance()->ToWindow(home).toPoint(), aside = start + QPoint(120, 0);
    // Time has to pass between the steps of a swipe, here about one frame at 60 a second, for the
    // game to follow the finger.
    const auto frame = [&] { Advance(17ms); };
    Swipe({20, 400}, {20, 100}, 10, frame);
    Swipe(start, aside, 10, frame);
    // The ball follows the finger sideways, but the release throws nothing and it returns to
    // exactly where it was.
    EXPECT_EQ(ARGameManager::Instance()->ToWindow(ball->Position()).toPoint().x(), aside.x());
    Advance(0.5s);
    EXPECT_EQ(ball->Position(), home);
    Advance(0.4s);
    EXPECT_GT(ball->Position().y(), home.y());
    Advance(5s);
    EXPECT_EQ(Reports(), 0);
}

TEST_F(BallGameTest, AFingerScoresOnAWideWindow) {
    Window()->resize(1200, 700);
    // The resize takes effect later, and the ball's place in the window depends on the new size.
    WaitFor([&] { return Window()->contentItem()->width() == 1200; });
    Enter("basket");
    const std::unique_ptr<QPointingDevice> screen(QTest::createTouchDevice());
    QPoint finger = ARGameManager::Instance()->ToWindow(Thrower().CurrentBall()->Position()).toPoint();
    QTest::touchEvent(Window(), screen.get()).press(0, finger);
    // Twelve steps of 16 pixels make 192 pixels in 204 ms, a little over a quarter of the window's
    // height in a fifth of a second.
    for (int step = 0; step < 12; ++step) {
        Advance(17ms);
        QTest::touchEvent(Window(), screen.get()).move(0, finger -= QPoint(0, 16));
    }
    QTest::touchEvent(Window(), screen.get()).release(0, finger);
    Advance(3s);
    EXPECT_TRUE(Accept(1));
}

TEST_F(BallGameTest, ARefusalIsToastedAndBringsNoBallButTheQuitButtonWorks) {
    const Json refusal{{"success", false}, {"message", "Trop vite"}};
    Enter("basket");
    player.FlickWell();
    player.WaitUntil([&] { return Reports() > 0; });
    http->Reply("ar-useball", refusal);
    Advance(5s);
    EXPECT_FALSE(Thrower().IsReady());
    Tap("OnGameQuit");

    Enter("foot");
    player.KickFeebly();
    Advance(2.5s);
    http->Reply("ar-useball", refusal);
    EXPECT_FALSE(IsVisible("shoot"));
    EXPECT_EQ(toasts, QStringList(2, "Trop vite"));
    Tap("OnGameQuit");
    EXPECT_TRUE(Gui().IsActive());
}

TEST_F(BallGameTest, LeavingSilencesWhatWasPendingAndLeavesNothingBehind) {
    // Counts nested objects too, as findChildren is recursive. The first count has to precede the
    // first game for the last one to show that both were freed.
    const auto objects = [] { return SceneManager::Current()->findChildren<QObject*>().size(); };
    const auto before = objects();
    Enter("foot");
    player.KickFeebly();
    Advance(2.5s);
    Press(Qt::Key_Escape);
    EXPECT_FALSE(IsVisible("AppQuitModal"));
    // Answers a report whose game has been left: its message must not be toasted.
    http->Reply("ar-useball", {{"success", false}, {"message", "Trop tard"}, {"rest", 5}});

    Enter("basket");
    player.FlickWell();
    // Leaves while the ball is still in flight, so its outcome must never be reported.
    Press(Qt::Key_Escape);
    Advance(5s);
    EXPECT_EQ(Reports(), 0);
    EXPECT_THAT(toasts, testing::IsEmpty());
    EXPECT_EQ(objects(), before);
    EXPECT_EQ(WorldCamera::Main(), nullptr);
}

TEST_F(BallGameTest, StartsWithTheBallsLeftTodayAndNeverFewerThanNone) {
    Config().user->playedARBasket = QStringList{"basket#2"};
    Config().user->playedARFoot = QStringList{"foot#7"};
    // Two of five balls used leaves 3, and seven used would give -2, which is shown as 0.
    for (const auto& [space, left] : {std::pair("basket", "3"), {"foot", "0"}}) {
        Enter(space);
        EXPECT_EQ(Text("remaining"), left);
        Tap("OnGameQuit");
    }
}

TEST_F(BallGameTest, ARunOfHitsBringsTheKeeperAndMovingTargetsUntilAMiss) {
    Enter("foot");
    const Gardien* keeper = Football().Keeper();
    // Each call moves the clock on by one frame, since a target can be seen to move only over
    // time.
    const auto targetMoves = [&] {
        const QVector3D place = Football().Target()->Position();
        Advance(17ms);
        return Football().Target()->Position() != place;
    };
    player.KickAtTarget();
    EXPECT_FALSE(IsVisible("shoot") || IsVisible("powerBar"));
    Advance(2.5s);
    EXPECT_TRUE(Accept(1));
    // The count went up by the hit itself; the accepted reply said 0 bananas.
    EXPECT_EQ(Text("GameManager/bananas"), "41");
    EXPECT_EQ(Football().Target()->speed, 4);
    EXPECT_FALSE(keeper->IsActiveInHierarchy());

    // These are the second, third and fourth hits in a row. The keeper appears at the second, and
    // the target starts to move at the third.
    for (const auto& [keeperSpeed, moving] : {std::pair(5, false), {15, true}, {17, true}}) {
        // Counts a hit directly, without a kick and without a report.
        Football().AjoutPoint(true);
        EXPECT_TRUE(keeper->IsActiveInHierarchy());
        EXPECT_EQ(keeper->speed, keeperSpeed);
        EXPECT_EQ(targetMoves(), moving);
    }

    TapAt(Find("shoot")->mapToScene({10, 10}).toPoint());
    Advance(0.1s);
    // A tap on a kicked ball stops it, and kicks no more.
    TapAt(Football().ToWindow(Football().Ball()->Position()).toPoint());
    Advance(5s);
    EXPECT_FALSE(Accept(2));
    EXPECT_EQ(Reports(), 0);
    EXPECT_FALSE(keeper->IsActiveInHierarchy() || targetMoves());
}

TEST_F(BallGameTest, TheAppPlaysOneClipAtATime) {
    QObject first, second;
    MainManager::Instance()->SetAudioSource(&first, "sounds/cheer.wav");
    MainManager::Instance()->SetAudioSource(&second, "sounds/cheer.wav");
    EXPECT_EQ(audio->playing, 1);
    // The clip's player is a child of its source, so an empty list shows that starting the second
    // clip removed the first.
    EXPECT_TRUE(first.children().isEmpty());
    MainManager::Instance()->StopAudio();
    EXPECT_EQ(audio->playing, 0);
}
