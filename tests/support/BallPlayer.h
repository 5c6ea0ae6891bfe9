#pragma once

#include "support/Driver.h"

/// Plays the ball games with real pointer events, on the hand-driven clock: a gesture then lasts the same
/// however busy the machine is.
class BallPlayer {
public:
    explicit BallPlayer(Driver& app) : driver(app) {}

    /// Flicks the basketball up a quarter of the window.
    void Flick(Seconds duration);
    void FlickWell() { Flick(200ms); }
    void FlickFeebly() { Flick(600ms); }

    /// Waits for the swing to point at the target, and presses the football.
    void AimAtTarget();
    /// Lets go when the gauge has the power that reaches the target.
    void KickAtTarget();
    /// Lets go when the gauge is low, pointing away from the target.
    void KickFeebly();

    /// Moves the clock a frame at a time.
    void WaitUntil(const std::function<bool()>& condition);

private:
    void PressFootball();
    void Release();

    Driver& driver;
    QPoint pressed;
};
