/*
 * Plays the goal game one kick at a time, from pointer events to the server and back. A press
 * holds the ball, the release kicks it, and a target hit before the report scores at once;
 * RefreshBall reports the kick 2.5 seconds after the release, and NextBall sets up the next one if
 * the report is accepted. `isHeld`, `cibleTouchee` and `isReported` describe the current kick and
 * are cleared together in NextBall. The run of hits in `score` picks the level, which decides
 * whether the keeper and the target move.
 */
#include "games/football/GameManager.h"

#include "games/football/Aim.h"
#include "games/football/HitLog.h"
#include "games/football/Pitch.h"
#include "games/football/SpawnCible.h"
#include "platform/scene/Input.h"
#include "shell/Screens.h"

namespace {

constexpr Seconds ResultDelay = 2500ms;
constexpr int Easy = 1, WithKeeper = 2, Hard = 3;
constexpr float SlowKeeper = 5, FastKeeper = 15, KeeperSpeedPerHit = 2, TargetSpeedPerHit = 4;

Mesh Upright(float size) {
    return Mesh::Quad({}, -WorldObject::Forward * size, WorldObject::Up * size);
}

}  // namespace

GameManager::GameManager() {
    // The mouth comes first, as the keeper and the targets' parent hang from it.
    mouth = Pitch::Build(world);
    GOParentCible = new WorldObject("Cibles", mouth);
    gardienDeFoot = new Gardien(world, mouth);
    ball = new Balle(world);
    arrow_direction =
        world.Add("Arrow", {0, 0.02f, 0}, Mesh::Quad({2.1f, 0, 0}, {0, 0, -0.7f}, {3.2f, 0, 0}));
    world.Add("TargetLook", {}, Upright(2 * MovementCible::Radius));
    world.Add("RewardLook", {}, Upright(3 * MovementCible::Radius));
    ChoixDifficulte(Easy);
}

void GameManager::Start() {
    const User& user = Config().RequireUser();
    nbr_banane = user.bananas;
    Begin(user.GetplayedARFoot(Config().RequireSpace().id));
    LoadBackground();

    ball->OnTarget.Subscribe(this, &GameManager::OnTargetHit);
    Input::Get().OnPointerDown.Subscribe(this, [this](QPointF) { OnPressed(); });
    Input::Get().OnPointerUp.Subscribe(this, [this](QPointF) { OnReleased(); });
    new HitLog(this);
    SpawnCible();
    NextSponsorImage(true);
}

void GameManager::LoadBackground() const {
    backdrop->SetSprite(Config().RequireSpace().GetSpriteARBGAsync());
}

void GameManager::Update(Seconds elapsed) {
    ball->Update(elapsed);
    // The arrow keeps the aim of the kick while the ball itself spins in flight.
    if (!ball->IsKicked()) arrow_direction->SetRotation(ball->Rotation());
    jauge->SetAnchorMax(ball->force / Aim::FullPower);
    if (gardienDeFoot->IsActiveInHierarchy()) gardienDeFoot->Update(elapsed);
    if (target && difficulte == Hard) target->Update(elapsed);
}

void GameManager::OnPressed() {
    const QPointF inWindow = Input::Get().ToWindow(Input::Get().PointerPosition());
    isHeld = ball->IsUnder(Camera()->ScreenPointToRay(Pointer())) ||
             (shoot->IsActive() && shoot->contains(shoot->mapFromScene(inWindow)));
    if (!isHeld) return;
    ball->Press();
    powerBar->SetActive(true);
}

void GameManager::OnReleased() {
    // Clears the hold whatever follows, so a release counts once, and only for a press that began
    // on the ball or the button.
    if (!std::exchange(isHeld, false) || ball->IsKicked()) return;
    Tirer();
    powerBar->SetActive(false);
    ball->Kick(Input::Get().Axes());
    After(ResultDelay, [this] { RefreshBall(); });
}

void GameManager::OnTargetHit(WorldObject* hit) {
    if (isReported) return;  // The server has already been told of a miss.
    Log::Info("cible");
    hit->Destroy();
    // The speed grows at the easier levels too, where targets stand still: after three hits from
    // the start, the first moving target has a speed of 12.
    vitesseCible += TargetSpeedPerHit;
    reward = SpawnCible::ajoutPoint(mouth, hit->LocalPosition());
    emit targetChanged();
    AjoutPoint(true);
    cibleTouchee = true;
    Log::Info("ajout point joueur");
}

void GameManager::RefreshBall() {
    isReported = true;
    ChangeSponsorsBetweenBalls();
    RemoveBall(cibleTouchee, [this](bool accepted) {
        if (accepted) NextBall();
    });
}

void GameManager::NextBall() {
    Recuperer();
    // A hit was counted on contact, a miss only here, so the flag must be read before the next
    // line clears it.
    if (!cibleTouchee) AjoutPoint(false);
    isHeld = cibleTouchee = isReported = false;
    ball->GobackToDefaultPosition();
    // Removes all children of the targets' parent, so it has to run before the new target is
    // spawned.
    SuppressionCible();
    SpawnCible();
}

void GameManager::AjoutPoint(bool ajoutScore1) {
    if (ajoutScore1) {
        ++score;
        ++nbr_banane;
        if (difficulte == Hard) gardienDeFoot->speed += KeeperSpeedPerHit;
    } else {
        score = 0;
        ChoixDifficulte(Easy);
    }
    ManualUpdateBananas(nbr_banane);
    // The run is the level: the second hit brings the keeper, the third sets his speed to 15, and
    // from the fourth each hit adds 2, giving 17, then 19. Later scores match neither level, so
    // that speed is kept.
    if (score == WithKeeper || score == Hard) ChoixDifficulte(score);
}

void GameManager::ChoixDifficulte(int choix) {
    difficulte = choix;
    if (choix < Easy || choix > Hard) return;
    gardienDeFoot->speed = choix == Hard ? FastKeeper : SlowKeeper;
    gardienDeFoot->SetActive(choix != Easy);
}

void GameManager::SpawnCible() {
    target = SpawnCible::Spawn(world, GOParentCible, vitesseCible);
    emit targetChanged();
}

void GameManager::SuppressionCible() {
    SpawnCible::SupprimerCible(GOParentCible);
}

void GameManager::Tirer() {
    shoot->SetActive(false);
    arrow_direction->SetActive(false);
}

void GameManager::Recuperer() {
    arrow_direction->SetActive(true);
    shoot->SetActive(true);
}
