/*
 * Checks the football game's aim and ball flight by computation, without a screen. The first test
 * samples the swing and the power gauge at given times; the others kick a ball through a
 * Rehearsal, which holds the physics world, and look at what it hits or where it comes to rest.
 */
#include <gtest/gtest.h>

#include "games/football/SpawnCible.h"
#include "support/Rehearsal.h"

TEST(Aim, SwingsToEachSideAndRunsTheGaugeUpAndDown) {
    for (const auto& [seconds, yaw] :
         {std::pair(0.3, 0.0), {1.57, -7.8}, {2.74, -15.6}, {5.08, 0}, {7.45, 15.6}, {10.1, 0}}) {
        // The two starting directions mirror each other, so one table serves both with the sign
        // turned round.
        EXPECT_NEAR(Aim::RotateToShoot(true, Seconds(seconds)), yaw, 0.01) << seconds;
        EXPECT_NEAR(Aim::RotateToShoot(false, Seconds(seconds)), -yaw, 0.01) << seconds;
    }
    // The gauge climbs by 25 a step to 1525 at step 61, falls back to 0 at step 122, rests there
    // for one more step and climbs again. Times are taken half a step late, so step 1 is read at
    // 0.025 s and rounding cannot slip into a neighbouring step.
    for (const auto& [step, power] :
         {std::pair(0, 0), {1, 25}, {61, 1525}, {62, 1500}, {122, 0}, {123, 0}, {124, 25}})
        EXPECT_EQ(Aim::puissanceBall(Seconds((step + 0.5) / 60)), power) << step;
}

TEST(FootballFlight, EveryPlaceOfATargetCanBeHit) {
    using namespace SpawnCible;
    Rehearsal rehearsal;
    for (const float up : {1.f, 0.5f, 0.f}) {
        for (const float across : {1.f, 0.75f, 0.5f, 0.25f, 0.f}) {
            const float y = std::lerp(LowestY, HighestY, up), z = std::lerp(LowestZ, HighestZ, across);
            const float yaw = Rehearsal::YawFor(z);
            int powers = 0;
            // Counts the powers that hit the target with the yaw set for its place. At least 5 of
            // the 62 must do so, or the target would demand too exact a tap.
            for (float power = 0; power <= Aim::HighestPower; power += Aim::PowerStep)
                powers += rehearsal.Hits({yaw, power}, y, z);
            std::cout << powers << (across > 0 ? " " : " of the gauge's 62 steps\n");
            EXPECT_GE(powers, 5) << y << ", " << z;
        }
    }
}

TEST(FootballFlight, TheNetKeepsAndTheKeeperStopsTheHardestKicks) {
    Rehearsal rehearsal;
    for (const float power : {500.f, 1000.f, 1200.f}) {
        for (float yaw = -14; yaw <= 14; yaw += 2) {
            rehearsal.Take({yaw, power});
            rehearsal.world.physics.Advance(2.5s);
            const QVector3D rest = rehearsal.ball->Position();
            // Being within half the depth of the goal's middle means lying between the goal line
            // and the back of the net.
            EXPECT_NEAR(rest.x(), Pitch::GoalLine + Pitch::GoalDepth / 2, Pitch::GoalDepth / 2)
                << yaw << ", " << power;
            EXPECT_LT(std::abs(rest.z()), Pitch::GoalWidth / 2) << yaw << ", " << power;
        }
    }

    const Rehearsal::Kick hardest{0, Aim::HighestPower};
    EXPECT_TRUE(rehearsal.Hits(hardest, SpawnCible::HighestY, 0));
    rehearsal.Take(hardest);
    rehearsal.world.physics.Advance(2.5s);
    EXPECT_LT(rehearsal.ball->Position().x(), Pitch::GoalLine + Pitch::GoalDepth);

    Gardien keeper(rehearsal.world, rehearsal.mouth);
    EXPECT_FALSE(rehearsal.Hits({0, 600}, 0, 0));
    keeper.SetPosition(keeper.Position() + WorldObject::Up);  // Into the path of the hardest kick.
    EXPECT_FALSE(rehearsal.Hits(hardest, SpawnCible::HighestY, 0));
    keeper.SetActive(false);
    // The same kick was stopped above. That it scores once the keeper is inactive proves that the
    // keeper was the obstacle.
    EXPECT_TRUE(rehearsal.Hits({0, 600}, 0, 0));
}
