/*
 * Built where a target was hit, the object runs one coroutine that flies it to a fixed end point,
 * fades it, waits and destroys it.
 */
#include "games/football/AnimationBanane.h"

#include <QEasingCurve>

namespace {

constexpr float EndX = 13.82f, EndY = 3.27f;
constexpr Seconds AnimationDuration = 600ms, Lingering = 1500ms;
/// Fifty steps of 0.02, one to a frame at sixty frames a second.
constexpr Seconds FadeDuration(50.0 / 60);

}  // namespace

AnimationBanane::AnimationBanane(WorldObject* parent, QVector3D position)
    : WorldObject("Banane", parent, position) {
    StartRoutine(this, Fly(position, {EndX, EndY, position.z()}));
}

Routine AnimationBanane::Fly(QVector3D from, QVector3D to) {
    const QEasingCurve path(QEasingCurve::OutQuad);
    for (Seconds age{}; age < FadeDuration;) {
        age += co_await NextFrame();
        // The curve stays at 1 once 600 ms have passed, so the last part of the 833 ms fade
        // happens at rest, from an opacity of about 0.28.
        SetLocalPosition(from + (to - from) * path.valueForProgress(age / AnimationDuration));
        SetOpacity(std::max(1 - age / FadeDuration, 0.0));
    }
    co_await Wait(Lingering);
    Destroy();
}
