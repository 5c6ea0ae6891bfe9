/*
 * Plays by reading the running game's state and sending mouse events at the matching moment.
 * Between events it advances Loop's clock itself, frame by frame while waiting and step by step in
 * a flick. Press and release share one stored point, so a release must follow the press or move
 * that set it.
 */
#include "support/BallPlayer.h"

#include <QTest>

#include "games/basket/ARGameManager.h"
#include "games/basket/ThrowBallManager.h"
#include "games/football/GameManager.h"
#include "support/Rehearsal.h"

using namespace Jubolark::AR;

namespace {

constexpr Seconds Frame(1.0 / 60);

float Yaw() {
    return GameManager::Instance()->Ball()->Rotation().toEulerAngles().y();
}

QVector3D TargetPlace() {
    return GameManager::Instance()->Target()->LocalPosition();
}

}  // namespace

void BallPlayer::Flick(Seconds duration) {
    constexpr int steps = 12;
    const QVector3D ball = ThrowBallManager::Instance()->CurrentBall()->Position();
    const QPoint from = ARGameManager::Instance()->ToWindow(ball).toPoint();
    const int rise = driver.Window()->height() / 4;
    QTest::mousePress(driver.Window(), Qt::LeftButton, {}, from);
    // Time passes before each move, which spreads the gesture over the whole duration. Multiplying
    // before dividing brings the last step to the full rise: 200 * 12 / 12 = 200.
    for (int step = 1; step <= steps; ++step) {
        Loop::Get().Advance(duration / steps);
        pressed = from - QPoint(0, rise * step / steps);
        QTest::mouseMove(driver.Window(), pressed);
    }
    Release();
}

void BallPlayer::AimAtTarget() {
    const float wanted = Rehearsal::YawFor(TargetPlace().z());
    WaitUntil([&] { return std::abs(Yaw() - wanted) < 0.2; });
    PressFootball();
}

void BallPlayer::KickAtTarget() {
    AimAtTarget();
    Rehearsal rehearsal;
    const float yaw = Yaw();
    // A little more and a little less power must hit too, so that the kick does not merely graze the target.
    WaitUntil([&] {
        return std::ranges::all_of(std::array{0.f, -Aim::PowerStep, Aim::PowerStep}, [&](float more) {
            return rehearsal.Hits({yaw, GameManager::Instance()->Ball()->force + more}, TargetPlace().y(),
                                  TargetPlace().z());
        });
    });
    Release();
}

void BallPlayer::KickFeebly() {
    // A yaw with the sign of the target's z counts as away from it; z = 0 accepts either side.
    WaitUntil([] { return std::abs(Yaw()) > 15 && Yaw() * TargetPlace().z() >= 0; });
    PressFootball();
    WaitUntil([] { return GameManager::Instance()->Ball()->force == 300; });
    Release();
}

void BallPlayer::WaitUntil(const std::function<bool()>& condition) {
    // Tests before moving, so a condition that already holds costs no time. The limit is 20
    // seconds of the game's clock, not of real time.
    for (Seconds waited{}; !condition(); waited += Frame) {
        if (waited > 20s) throw Failure("The moment to play never came");
        Loop::Get().Advance(Frame);
    }
}

void BallPlayer::PressFootball() {
    pressed = GameManager::Instance()->ToWindow(GameManager::Instance()->Ball()->Position()).toPoint();
    QTest::mousePress(driver.Window(), Qt::LeftButton, {}, pressed);
}

void BallPlayer::Release() {
    QTest::mouseRelease(driver.Window(), Qt::LeftButton, {}, pressed);
}
