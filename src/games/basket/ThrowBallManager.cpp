/*
 * Takes a ball from its arrival to its report. A press on the swipe area opens a swipe, moves feed
 * it, and the release either shoots or sends the ball back. Shoot starts the wait for a miss,
 * which a basket replaces with a shorter one; either wait ends in GetBallNow, which removes the
 * ball and leads to the next.
 */
#include "games/basket/ThrowBallManager.h"

#include "games/basket/ARGameManager.h"
#include "games/basket/Ball.h"
#include "platform/scene/Input.h"
#include "shell/Screens.h"

namespace Jubolark::AR {

namespace {

constexpr Seconds FirstBallDelay = 2500ms, MissDelay = 3s, HitDelay = 1s;
constexpr QVector3D SwipeAreaSize(0.8f, 0.8f, 0.2f);

}  // namespace

void ThrowBallManager::Start() {
    game = ARGameManager::Instance();
    swipeArea = game->world.AddCollider(game->world.Add("SwipeArea"), Collider::Box{SwipeAreaSize},
                                        Collider::Trigger);
    swipeArea->enabled = false;
    Input::Get().OnPointerDown.Subscribe(this, [this](QPointF) { OnPressed(); });
    Input::Get().OnPointerMove.Subscribe(this, [this](QPointF) { OnDragged(); });
    Input::Get().OnPointerUp.Subscribe(this, [this](QPointF) { OnReleased(); });

    ballsEntered = Config().RequireUser().bananas;
    game->NextSponsorImage(true);
}

WorldObject* ThrowBallManager::CurrentBall() const {
    return currentBall;
}

void ThrowBallManager::FirstSpawnNewBall() {
    // The delay also leaves time for Start to set the game, which SpawnNewBall needs, whichever
    // manager starts first.
    After(FirstBallDelay, [this] { SpawnNewBall(); });
}

void ThrowBallManager::SpawnNewBall() {
    currentBall = new Ball(game->world);
    currentBall->OnBasket.Subscribe(this, [this] {
        game->OnBallSucceed();
        OnBallSucceed();
    });
    swipeArea->enabled = true;
    emit ballChanged();
}

std::optional<QVector3D> ThrowBallManager::PointerOnPlane() const {
    return plane.Raycast(game->Camera()->ScreenPointToRay(game->Pointer()));
}

void ThrowBallManager::OnPressed() {
    if (!currentBall) return;
    // The ball bobs, so the area is brought to it at the moment of the press.
    swipeArea->Object()->SetPosition(currentBall->Position());
    if (!swipeArea->Raycast(game->Camera()->ScreenPointToRay(game->Pointer()))) return;

    swipe.emplace(game->Pointer(), Loop::Get().Time());
    plane = {game->Camera()->Direction(), currentBall->Position()};
    // Keeps the ball's centre from jumping to the finger: a grab 0.1 to its right gives an x
    // offset of -0.1.
    v3Offset = plane.point - PointerOnPlane().value_or(plane.point);
    currentBall->isThrow(true);
}

void ThrowBallManager::OnDragged() {
    if (!swipe) return;
    if (const auto hit = PointerOnPlane())
        currentBall->SetPosition(
            {hit->x() + v3Offset.x(), hit->y() + v3Offset.y(), currentBall->Position().z()});
    swipe->Follow(game->Pointer(), Loop::Get().Time());
}

void ThrowBallManager::OnReleased() {
    if (!swipe) return;
    // The swipe is emptied before the throw is judged, so a further move or release finds no
    // gesture.
    if (const auto force = std::exchange(swipe, {})->Release(game->Pointer(), Loop::Get().Time()))
        Shoot(*force);
    else
        currentBall->ResetBall();
}

void ThrowBallManager::Shoot(QVector3D force) {
    swipeArea->enabled = false;
    currentBall->Launch(force);
    pendingBall = StartRoutine(GetBallNow(MissDelay, false));
    emit ballChanged();
}

void ThrowBallManager::OnBallSucceed() {
    game->ManualUpdateBananas(++ballsEntered);
    Log::Info("nbr_banane=" + QString::number(ballsEntered));
    // Otherwise the wait for a miss would run out too, and report the same ball again.
    pendingBall.Stop();
    pendingBall = StartRoutine(GetBallNow(HitDelay, true));
    // The captured handle is this ball's own wait; when a late answer comes, pendingBall may
    // already hold the next one's.
    game->RemoveBall(true, [nextBall = pendingBall](bool accepted) mutable {
        if (!accepted) nextBall.Stop();
    });
}

Routine ThrowBallManager::GetBallNow(Seconds seconds, bool ballSuccess) {
    co_await Wait(seconds);
    game->ChangeSponsorsBetweenBalls();
    std::exchange(currentBall, nullptr)->Destroy();
    emit ballChanged();
    if (ballSuccess)
        SpawnNewBall();
    else
        game->RemoveBall(false, [this](bool accepted) {
            // A hit is reported at once but a miss only here, so its next ball waits for the
            // server's consent.
            if (accepted) SpawnNewBall();
        });
}

}  // namespace Jubolark::AR
