/*
 * Plays both ball games and advances the loop by set amounts, such as 120 ms after a kick, to
 * catch the ball in flight before waiting for the score.
 */
#include "support/BallJourney.h"

using BallGameShots = BallJourney;

TEST_F(BallGameShots, Basket) {
    GoToSpace("aubelac");
    EnterGame();
    Loop::Get().Advance(2.5s);
    Shoot("BasketScene");
    player.FlickWell();
    Loop::Get().Advance(250ms);
    Shoot("BasketScene-flight");
    player.WaitUntil([this] { return IsVisible("GifAR"); });
    Shoot("BasketScene-scored");
}

TEST_F(BallGameShots, Goal) {
    GoToSpace("valbrune");
    EnterGame();
    Loop::Get().Advance(1.5s);
    Shoot("FootballScene");
    player.KickAtTarget();
    Loop::Get().Advance(120ms);
    Shoot("FootballScene-flight");
    player.WaitUntil([] { return GameManager::Instance()->Reward(); });
    Loop::Get().Advance(200ms);
    Shoot("FootballScene-scored");
    // The scored ball is finished before the difficulty changes and the next aim begins.
    FinishBall();
    GameManager::Instance()->ChoixDifficulte(2);
    player.AimAtTarget();
    Loop::Get().Advance(600ms);
    Shoot("FootballScene-keeper");
}
