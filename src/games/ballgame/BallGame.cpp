/*
 * Runs what the ball games have in common. Begin subscribes to the back key and to user updates,
 * fills the counters and starts the frame loop, which calls Update and then advances the physics.
 * RemoveBall reports a used ball, and its answer sets the balls left through OnRemainingChange,
 * where zero leads to OnGameQuit. Answers and pictures come later, so their handlers check
 * IsDestroyed first.
 */
#include "games/ballgame/BallGame.h"

#include "games/chooser/GameScene.h"
#include "platform/scene/Input.h"
#include "shell/Screens.h"
#include "shell/analytics/UserActivationEvent.h"
#include "shell/link/Settlement.h"

namespace {

/// A wider stage measures gestures as the phone in its middle would, so that they do the same on any window.
constexpr double WidestPhone = 9.0 / 16;

}  // namespace

BallGame::BallGame() {
    world.Add("ShadowLook", {}, Mesh::Quad({}, WorldObject::Right, WorldObject::Forward));
}

void BallGame::Begin(int played) {
    Input::Get().OnKeyDown.Subscribe(this, [this](int key) {
        if (key == Qt::Key_Escape || key == Qt::Key_Back) OnGameQuit();
    });
    Socket().OnUserUpdate.Subscribe(this, &BallGame::UpdateBananas);
    UpdateBananas(Config().RequireUser());
    remaining = Namespace::DailyPlays;
    // A negative count shows 0, and so does one above the daily allowance.
    remainingText->SetNumber(played < 0 ? 0 : std::max(Namespace::DailyPlays - played, 0));
    LoadNamespaceLogo();

    connect(stage, &QQuickItem::widthChanged, this, &BallGame::FitCamera);
    connect(stage, &QQuickItem::heightChanged, this, &BallGame::FitCamera);
    // The signals tell only of later changes, so the first size is taken here.
    FitCamera();
    StartRoutine(RunFrames());
}

void BallGame::LoadNamespaceLogo() const {
    namespaceLogo->SetSprite(Config().RequireSpace().GetSpriteLogoAsync());
}

Routine BallGame::RunFrames() {
    for (;;) {
        const Seconds elapsed = co_await NextFrame();
        Update(elapsed);
        world.physics.Advance(elapsed);
    }
}

double BallGame::PixelsPerPoint() const {
    // On a stage of 1600 by 800 points the height allows a phone 450 wide, so 450 points span the
    // canvas width; a stage of 400 by 800 uses its own 400. The lower bound of 1 avoids a division
    // by zero while the stage has no size.
    return Input::CanvasWidth / std::max(std::min(stage->width(), stage->height() * WidestPhone), 1.0);
}

void BallGame::FitCamera() {
    world.camera->pixelSize = stage->size() * PixelsPerPoint();
}

QPointF BallGame::Pointer() const {
    const QPointF point = stage->mapFromScene(Input::Get().ToWindow(Input::Get().PointerPosition()));
    // Qt counts y downwards and the camera upwards, hence the flip. It comes before the scaling
    // because the height is in points; ToWindow undoes both in the opposite order.
    return QPointF(point.x(), stage->height() - point.y()) * PixelsPerPoint();
}

QPointF BallGame::ToWindow(QVector3D point) const {
    const QPointF onStage = world.camera->WorldToScreenPoint(point) / PixelsPerPoint();
    return stage->mapToScene({onStage.x(), stage->height() - onStage.y()});
}

void BallGame::UpdateBananas(const User& user) {
    ManualUpdateBananas(user.bananas);
}

void BallGame::OnRemainingChange(int ballsLeft) {
    remaining = std::max(ballsLeft, 0);
    remainingText->SetNumber(remaining);
    if (remaining == 0) OnGameQuit();
}

void BallGame::NextSponsorImage(bool sendActivationEvent) {
    // The second board waits until the first picture has settled; with no campaign the chain ends
    // at the first.
    ShowSponsor(firstSponsor, sendActivationEvent,
                [=, this] { ShowSponsor(secondSponsor, sendActivationEvent, [] {}); });
}

void BallGame::ChangeSponsorsBetweenBalls() {
    // After a miss this runs before the ball is reported, so the count still includes it: 1 means
    // that it was the last.
    if (remaining > 1) NextSponsorImage(true);
}

void BallGame::ShowSponsor(Image* board, bool sendActivationEvent, Action then) {
    const auto campaigns = SponsorCampaign::ForGames();
    if (campaigns.empty()) return;
    campaignIndex = ArrayUtil::getRandomIndexFromList(campaigns);
    Log::Info("NEXT SPONSOR IMAGE :: " + QString::number(campaignIndex));
    const SponsorCampaign& campaign = campaigns[campaignIndex];
    const Sprite picture = campaign.GetSpriteLogoAsync();
    // The capture by value copies the campaign behind the reference, as the local list may be gone
    // when the picture settles.
    picture.WhenSettled(this, [=, this] {
        if (IsDestroyed()) return;
        board->SetSprite(picture);
        if (sendActivationEvent)
            UserActivationEvent::SendUserActivationEvent(UserActivationTypes::JUBO_GAME, campaign.sponsor_id,
                                                         campaign.id);
        then();
    });
}

void BallGame::RemoveBall(bool succeed, std::function<void(bool)> callback) {
    if (IsDestroyed()) return;
    const Json body{
        {"namespace", Config().RequireSpace().id}, {"succeed", succeed}, {"appUUID", Config().appUUID}};
    Http().SendHTTPRequestAsJSON(
        "ar-useball", body, this,
        [this, callback](const HTTPResponse& response) {
            if (IsDestroyed()) return;
            const Json reply = response.AsJson();
            const auto result = RequestResult<None>::From(reply);
            // "rest" counts the balls used. A refusal may come without it.
            if (result.success || reply.contains("rest"))
                OnRemainingChange(Namespace::DailyPlays - std::max(Field<int>(reply, "rest"), 0));
            if (!result.success) Toast::Show(result.message);
            // OnRemainingChange may have left the game just above, so the check is made again
            // before the caller goes on.
            if (!IsDestroyed()) callback(result.success);
        },
        // The balls left are in no read: the game stops there, as after a refusal, and the player may leave.
        Settlement::CannotTell(
            "Nous ne pouvons pas savoir si votre balle a été comptée. Votre solde est à jour."));
}

void BallGame::OnGameQuit() {
    if (IsDestroyed()) return;
    Socket().OnUserUpdate.Unsubscribe(this);
    GameScene::Leave();
}
