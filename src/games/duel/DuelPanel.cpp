#include "games/duel/DuelPanel.h"

#include "games/duel/DuelInfoModal.h"
#include "games/duel/RoundQuitModal.h"
#include "shell/Screens.h"
#include "shell/analytics/UserActivationEvent.h"

namespace {
constexpr auto OpponentWait = "Attente de l'adversaire...";
}

void DuelPanel::OpenWhenFound(QObject* owner, Action onFound) {
    // A duel found while nobody was waiting has set the lock, and no screen will ever clear it.
    if (!IsPlaying()) Socket().duelLock = false;
    Socket().OnDuelFound.Subscribe(owner, [onFound](const Duel& found) {
        if (onFound) onFound();
        if (IsPlaying()) return;
        Busy().Hide();
        Gui().ShowPanel<DuelPanel>(found);
    });
}

bool DuelPanel::IsPlaying() {
    const auto* panel = Gui().GetIfBuilt<DuelPanel>();
    return panel && panel->IsUnderWay();
}

void DuelPanel::OnShow(const Datas& datas, Callback callback) {
    duel = datas.Get<Duel>(0);
    Begin(duel.hash, duel.question, duel.answers);
    On("enemyleave", [this](const Json&) { OnDuelEnemyLeave(); });
    On("enemyback", [](const Json&) { OnDuelEnemyBack(); });
    Emit("ready");
    Analytics::LogEvent("session_duel");

    const auto& space = Config().currentNamespace;
    background->ReplaceSprite(space ? space->GetSpriteFullBGAsync() : Sprite());
    card->Show(duel.enemy, duel.mise > 0 ? "Mise : " + InBananas(duel.mise) : "Entraînement");
    NextSponsorImage();
    callback();
}

void DuelPanel::OnShown(const Datas& datas) {
    RoundPanel::OnShown(datas);
    Busy().ShowCancellable(
        OpponentWait, "Attente de l'adversaire, veuillez patienter...", [this] { Emit("ready"); }, "Annuler");
}

void DuelPanel::OnHide() {
    RoundPanel::OnHide();
    if (!IsUnderWay()) Socket().duelLock = false;
}

void DuelPanel::OnDuelEnemyLeave() {
    WaitForServer(OpponentWait);
}

void DuelPanel::OnDuelEnemyBack() {
    Busy().Hide();
}

void DuelPanel::NextSponsorImage() {
    const auto campaigns = SponsorCampaign::ForGames();
    if (campaigns.empty()) return logoImage->SetSprite({});
    campaigns.front().ShowIn(logoImage, UserActivationTypes::JUBO_QUIZZ_DUEL);
}

void DuelPanel::OnBack() {
    Leave();
    Gui().ShowHome();
}

void DuelPanel::ConfirmLeaving() {
    Gui().ShowModal<DuelQuitModal>(static_cast<RoundPanel*>(this));
}

void DuelPanel::OnDuelEnd(const Json& result) {
    Socket().duelLock = false;
    Gui().HideModal<DuelQuitModal>();
    Gui().ShowModal<DuelInfoModal>(FromJson<DuelInfo>(result), this);
}
