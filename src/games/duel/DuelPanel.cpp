/*
 * Brings a found duel from whoever waits for it to the screen and plays it. Take drops repeats,
 * shows the panel, and lets the duel go if the panel did not take it on. The socket's `duelLock`
 * is shared by all of this: it is cleared when a duel ends, is left or is let go with no other
 * under way.
 */
#include "games/duel/DuelPanel.h"

#include "games/duel/DuelInfoModal.h"
#include "games/duel/RoundQuitModal.h"
#include "shell/Screens.h"
#include "shell/analytics/UserActivationEvent.h"

namespace {
constexpr auto OpponentWait = "Attente de l'adversaire...";
}

void DuelPanel::OpenWhenFound(QObject* owner, std::function<bool()> wants) {
    if (!IsPlaying()) {
        // A duel found while nobody was waiting has set the lock, and no screen will ever clear it.
        Socket().duelLock = false;
        // Forgets the last hash, so that the same duel can be taken if it is announced again.
        if (auto* panel = Gui().GetIfBuilt<DuelPanel>()) panel->lastFound.clear();
    }
    Socket().OnDuelFound.Subscribe(owner, [wants](const Duel& found) {
        // An empty `wants` accepts each duel.
        if (!wants || wants()) Gui().Get<DuelPanel>()->Take(found);
    });
}

void DuelPanel::Take(const Duel& found) {
    // With two waiters, the first call stores the hash and gets the older one back, so it goes on;
    // the second gets its own hash back and stops.
    if (std::exchange(lastFound, found.hash) == found.hash) return;  // Another waiter has had it.
    Busy().Hide();
    // A ball game has switched the interface off, and a round under way would only ask to be given up.
    if (Gui().IsActive() && !RoundPanel::OnScreenUnderWay()) Gui().ShowPanel<DuelPanel>(found);
    // The current screen may also have refused the change.
    if (duel.hash != found.hash || !IsUnderWay()) LetGo(found);
}

void DuelPanel::LetGo(const Duel& found) const {
    // While this panel plays another duel, the lock belongs to that one and stays.
    if (!IsUnderWay()) Socket().duelLock = false;
    // The event name is built from `found`, since the panel's own Emit would use the hash of the
    // round it is playing.
    Socket().Emit("api:duel-leave-" + found.hash);
    Toast::Show("Le duel n'a pas pu commencer : terminez d'abord votre partie en cours.");
}

bool DuelPanel::IsPlaying() {
    const auto* panel = Gui().GetIfBuilt<DuelPanel>();
    return panel && panel->IsUnderWay();
}

void DuelPanel::OnShow(const Datas& datas, Callback callback) {
    // Take compares this hash right after ShowPanel to learn whether the panel took the duel on.
    duel = datas.Get<Duel>(0);
    // Has to precede the On calls, which attach their handlers to the round and the hash set here.
    Begin(duel.hash, duel.question, duel.answers);
    On("enemyleave", [this](const Json&) { OnDuelEnemyLeave(); });
    On("enemyback", [](const Json&) { OnDuelEnemyBack(); });
    // Sent once the handlers are in place, so that the server's answer finds them.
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
    // Runs first because it marks the round as left, unless the panel is being shown again for
    // another duel; that duel must keep the lock.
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
    // Without this first, OnPanelChange would stop the way home and ask for confirmation.
    Leave();
    Gui().ShowHome();
}

void DuelPanel::ConfirmLeaving() {
    // The cast gives the modal the exact pointer type that it reads from its data.
    Gui().ShowModal<DuelQuitModal>(static_cast<RoundPanel*>(this));
}

void DuelPanel::OnDuelEnd(const Json& result) {
    Socket().duelLock = false;
    // The round is over, so a question about leaving it that is still open has lost its purpose.
    Gui().HideModal<DuelQuitModal>();
    Gui().ShowModal<DuelInfoModal>(FromJson<DuelInfo>(result), this);
}
