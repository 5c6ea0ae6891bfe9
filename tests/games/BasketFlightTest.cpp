/*
 * Checks how a swipe becomes a throw and where the throw lands, with the physics but without a
 * screen. Scores turns a flick into timed samples, releases the swipe, launches a ball with the
 * resulting force and tells whether it went through the basket. The tests then compare frame
 * rates, speeds, directions and screen heights.
 */
#include <gtest/gtest.h>

#include <QtMath>

#include "games/basket/Ball.h"
#include "games/basket/Court.h"
#include "games/basket/Swipe.h"

using namespace Jubolark::AR;

namespace {

/// A quarter of the screen's height in a fifth of a second, in pixels a second.
constexpr double NaturalSpeed = 2700;

// The defaults make a swipe of 540 / 2700 = 0.2 seconds, straight up.
struct Flick {
    double speed = NaturalSpeed, length = 540, degreesOff = 0, frameRate = 60;
};

class BasketFlight : public testing::Test {
protected:
    BasketFlight() { Court::Build(world); }

    bool Scores(const Flick& flick) {
        const double angle = qDegreesToRadians(flick.degreesOff);
        const QPointF start = world.camera->WorldToScreenPoint(Court::BallStart);
        // The y axis points up here, so zero degrees gives (0, 1), and a positive angle leans to
        // the right.
        const QPointF travel = QPointF(std::sin(angle), std::cos(angle)) * flick.length;
        const Seconds duration(flick.length / flick.speed), frame(1 / flick.frameRate);
        Swipe swipe(start, 0s);
        for (Seconds now = frame; now < duration; now += frame)
            swipe.Follow(start + travel * (now / duration), now);

        Ball ball(world);
        bool scored = false;
        ball.OnBasket.Subscribe(&ball, [&] { scored = true; });
        // Puts the ball where a drag would have left it: under the finger, on the upright plane
        // through its starting place.
        ball.SetPosition(*Plane{WorldObject::Forward, Court::BallStart}.Raycast(
            world.camera->ScreenPointToRay(start + travel)));
        // value() throws when the swipe is no throw, so such a flick fails the test instead of
        // counting as a miss.
        ball.Launch(swipe.Release(start + travel, duration).value());
        world.physics.Advance(3s);
        return scored;
    }

    World world;
};

}  // namespace

TEST(Swipe, ThrowsWithItsLastFiveSamples) {
    const auto force = [](QPointF perTick, double ticks) {
        return Swipe({}, 0s).Release(perTick * ticks, Seconds(ticks / 60));
    };
    // Just the last 4.5 ticks count: 2 * 4.5 = 9 across, 40 * 4.5 = 180 up, and 25 over their
    // 0.075 seconds, about 333, forward.
    EXPECT_LT(force({2, 40}, 12.5).value().distanceToPoint({9, 180, 25 * 60 / 4.5}), 0.01);
    EXPECT_TRUE(force({0, 40}, 0.5)) << "one sample";
    EXPECT_FALSE(force({0, 400}, 1.5)) << "two samples";
    EXPECT_FALSE(force({0, 0}, 12.5)) << "a tap";
    EXPECT_FALSE(force({40, 3}, 12.5)) << "sideways";
    EXPECT_FALSE(force({0, -40}, 12.5)) << "downward";
    EXPECT_TRUE(std::isfinite(Swipe({}, 1s).Release({0, 100}, 1s).value().z())) << "no duration";
}

TEST_F(BasketFlight, ANaturalFlickScoresAtAnyFrameRateAndABadOneMisses) {
    for (const double frameRate : {20, 60, 144}) EXPECT_TRUE(Scores({.frameRate = frameRate})) << frameRate;
    EXPECT_FALSE(Scores({.speed = NaturalSpeed / 2}));
    EXPECT_FALSE(Scores({.speed = NaturalSpeed * 2}));
    EXPECT_FALSE(Scores({.degreesOff = 20}));
}

TEST_F(BasketFlight, AFairShareOfFlicksNearTheNaturalSpeedScore) {
    struct Band {
        int percentAround;
        double degreesOff, least, most;
    };
    // The height of a 1:2 screen, and of a 9:16 one.
    for (const double height : {2160, 1920}) {
        // Changes the camera that Scores reads, so speeds and lengths below are scaled to the same
        // height.
        world.camera->pixelSize.setHeight(height);
        for (const Band band : {Band{5, 0, 0.8, 1}, {33, 0, 0.3, 0.6}, {33, 4, 0.2, 0.6}}) {
            double hits = 0, flicks = 0;
            // A band of 5 percent tries 11 speeds with three lengths, 33 flicks; one of 33 percent
            // tries 201.
            for (int percent = 100 - band.percentAround; percent <= 100 + band.percentAround; ++percent)
                for (const double length : {0.24, 0.25, 0.26}) {
                    hits += Scores({height / 4 / 0.2 * percent / 100, height * length, band.degreesOff});
                    ++flicks;
                }
            std::cout << "Height " << height << ", within " << band.percentAround << " %, " << band.degreesOff
                      << " degrees off: " << hits << " of " << flicks << '\n';
            EXPECT_GE(hits / flicks, band.least);
            // The upper bound matters as well: a game in which nearly every rough flick scores
            // would fail here.
            EXPECT_LE(hits / flicks, band.most);
        }
    }
}

TEST(PhysicsWorld, GivesTheSameFlightAtThirtyAndSixtyFramesASecond) {
    const auto flight = [](int frameRate) {
        World world;
        Court::Build(world);
        Ball ball(world);
        ball.Launch({20, 240, 300});
        for (int frame = 0; frame < 2 * frameRate; ++frame) world.physics.Advance(Seconds(1.0 / frameRate));
        return ball.Position();
    };
    // Without this, a ball that never left its place would pass the comparison below.
    EXPECT_GT(flight(60).distanceToPoint(Court::BallStart), 1);
    EXPECT_LT(flight(30).distanceToPoint(flight(60)), 1e-4);
}
