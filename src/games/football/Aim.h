#pragma once

#include "platform/loop/Loop.h"

/// The two things that a kick is timed on. Both follow from the time since the ball was put down, so they run
/// alike at any frame rate.
namespace Aim {

/// The power that fills the gauge, and the one step beyond it that the gauge reaches.
inline constexpr float FullPower = 1500, PowerStep = 25, HighestPower = FullPower + PowerStep;

/// The gauge: it climbs a step every sixtieth of a second, falls back to 0, rests one step and climbs again.
float puissanceBall(Seconds age);
/// The swing, as a yaw in degrees: after a pause, to the left and back, then to the right and back.
/// A false `direction` starts to the right.
float RotateToShoot(bool direction, Seconds age);

}  // namespace Aim
