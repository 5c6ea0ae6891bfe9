/*
 * Computes the gauge and the swing from the ball's age alone, by folding it into a repeating
 * cycle.
 */
#include "games/football/Aim.h"

namespace {

constexpr Seconds GaugeStep(1.0 / 60), SwingPause = 400ms;
constexpr double SwingRate = 1.0 / 3, PendingSpeed = 2, PendingAngleX = 20;
/// The swing's progress at its first turning point, back in the middle, and at its end.
constexpr double Turn = 1.56, Middle = 3.14, End = 6.28;

}  // namespace

float Aim::puissanceBall(Seconds age) {
    constexpr int climb = HighestPower / PowerStep;
    // `climb` is 61, so a cycle has 123 steps: step 61 gives 1525, step 62 gives 1500, and steps
    // 122 and 0 both give 0.
    const int step = static_cast<qint64>(age / GaugeStep) % (2 * climb + 1);
    return PowerStep * std::min(step, 2 * climb - step);
}

float Aim::RotateToShoot(bool direction, Seconds age) {
    constexpr double progressRate = SwingRate * PendingSpeed;
    const double inCycle = std::fmod(age.count(), SwingPause.count() + End / progressRate);
    const double progress = std::max(inCycle - SwingPause.count(), 0.0) * progressRate;
    // At 2.74 s the progress is 1.56, so the swing is 0.78 and the yaw 15.6 degrees, negative for
    // a true `direction`.
    const double swing = (Turn - std::abs(std::fmod(progress, Middle) - Turn)) / PendingSpeed;
    return ((progress < Middle) == direction ? -swing : swing) * PendingAngleX;
}
