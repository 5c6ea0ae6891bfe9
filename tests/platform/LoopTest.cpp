/*
 * Advances the shared loop by hand, so that seconds pass without waiting, and checks timing,
 * routine lifetimes and event delivery. Two endless coroutines report through pointers to the
 * test's own variables and run until their handle or owner ends them. The last test drives Qt
 * Quick animations by the same clock, then hands them back to the real one.
 */
#include "platform/loop/Event.h"
#include "platform/loop/Failure.h"
#include "platform/loop/Routine.h"
#include "support/Printers.h"
#include "support/TestMain.h"

namespace {

// The unnamed shared_ptr lives in the coroutine frame, so its use count tells whether the frame is
// gone.
Routine CountSeconds(int* count, std::shared_ptr<int> = {}) {
    for (;;) {
        co_await Wait(1s);
        ++*count;
    }
}

Routine SumFrames(Seconds* total) {
    for (;;) *total += co_await NextFrame();
}

class LoopTest : public testing::Test {
protected:
    LoopTest() { loop.UseManualClock(QDateTime(QDate(2024, 3, 5), QTime(12, 0))); }
    Loop& loop = Loop::Get();
    QObject owner;
};

TEST_F(LoopTest, RoutinesFollowTheTimeScaleWhileRealTimeGoesOn) {
    int seconds = 0;
    bool rang = false;
    Seconds frames{};
    StartRoutine(&owner, CountSeconds(&seconds));
    StartRoutine(&owner, SumFrames(&frames));
    loop.AfterRealTime(&owner, 5s, [&] { rang = true; });

    loop.Advance(2500ms);
    loop.SetTimeScale(0);
    // Scaled time stands still while the five-second real timer comes due, so the two ticks stay
    // two.
    loop.Advance(10s);
    EXPECT_EQ(seconds, 2);
    EXPECT_TRUE(rang);
    loop.SetTimeScale(1);
    loop.Advance(500ms);
    EXPECT_EQ(seconds, 3);
    EXPECT_NEAR(frames.count(), 3, 1e-6);
    // The clock ignores the scale: 2.5 + 10 + 0.5 makes 13 seconds, against 3 for the routines.
    EXPECT_EQ(loop.Now().time(), QTime(12, 0, 13));
}

TEST_F(LoopTest, ARoutineEndsWithItsHandleOrItsOwnerAndReleasesWhatItHolds) {
    int count = 0;
    const auto held = std::make_shared<int>();
    auto mortal = std::make_unique<QObject>();
    RoutineHandle stopped = StartRoutine(&owner, CountSeconds(&count, held));
    const RoutineHandle orphaned = StartRoutine(mortal.get(), CountSeconds(&count, held));
    loop.Advance(1s);

    stopped.Stop();
    mortal.reset();
    loop.Advance(5s);
    // One tick from each routine in the first second; had both gone on, it would be 12.
    EXPECT_EQ(count, 2);
    EXPECT_FALSE(stopped.IsRunning() || orphaned.IsRunning());
    EXPECT_EQ(held.use_count(), 1);
}

TEST_F(LoopTest, AnEventRunsOneHandlerPerLivingOwnerWhateverTheOthersDo) {
    Event<int> event;
    QObject failing, removed;
    auto mortal = std::make_unique<QObject>();
    std::vector<int> heard;
    const auto hear = [&](int value) { heard.push_back(value); };

    event.Subscribe(&failing, [&](int) {
        event.Unsubscribe(&removed);
        throw Failure("boom");
    });
    // A second subscription of owner adds no second call, removed is dropped by the failing
    // handler during the raise, and mortal dies before it, which leaves a single 7.
    for (QObject* subscriber : {&owner, &owner, &removed, mortal.get()}) event.Subscribe(subscriber, hear);
    mortal.reset();
    event.Raise(7);
    EXPECT_THAT(heard, testing::ElementsAre(7));
    EXPECT_THAT(LoggedLines(), testing::Contains(HasText("boom")));
}

}  // namespace

TEST_F(LoopTest, TheLayoutsAnimationsMoveWithTheManualClockAloneWhateverTheWallClockDoes) {
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData(R"(import QtQuick
        Item { Behavior on x { NumberAnimation { duration: 200 } } })",
                      {});
    const std::unique_ptr<QObject> item(component.create());
    ASSERT_TRUE(item) << qPrintable(component.errorString());

    item->setProperty("x", 100);
    // NumberAnimation is linear by default, so 100 of its 200 ms take x from 0 to 50.
    loop.Advance(100ms);
    EXPECT_NEAR(item->property("x").toDouble(), 50, 1) << "halfway after half of it";
    QTest::qWait(300);  // Longer than the whole animation, on the wall clock.
    EXPECT_NEAR(item->property("x").toDouble(), 50, 1) << "the wall clock moved it";
    loop.Advance(1s);
    EXPECT_EQ(item->property("x").toDouble(), 100);

    // Back on the real clock, they follow it again.
    loop.Reset();
    item->setProperty("x", 0);
    QTRY_COMPARE_WITH_TIMEOUT(item->property("x").toDouble(), 0.0, 5000);
}
