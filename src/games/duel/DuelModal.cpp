/*
 * Lets the player set a stake and then join the server's queue or pick a friend. The search can
 * outlive the lobby: while `seeking` is set, hiding the lobby keeps the subscription to found
 * duels. A found duel, a refusal, a cancelled search or an unknown outcome clears the flag.
 */
#include "games/duel/DuelModal.h"

#include "accounts/signin/ConnexionPanel.h"
#include "games/duel/DuelPanel.h"
#include "rewards/friends/FriendPanel.h"
#include "shell/Screens.h"
#include "shell/link/Settlement.h"

void DuelModal::OnShow(const Datas&, Callback callback) {
    const User* user = Config().SignedInUser();
    if (!user) return Gui().ShowPanel<ConnexionPanel>();
    // The server would end the round under way as soon as it found an opponent.
    if (auto* round = RoundPanel::OnScreenUnderWay()) return round->ConfirmLeaving();
    card->Show(*user, QString::number(user->bananas) + " <sprite index=[0]>");
    // Each showing starts again from the highest stake, whatever was chosen before.
    SetMise(maxMise);
    callback();
}

void DuelModal::OnMiseUp() {
    if (currentMise >= maxMise) return Toast::Show("Vous ne pouvez pas miser plus dans cette ligue !");
    SetMise(currentMise + 1);
}

void DuelModal::OnMiseDown() {
    if (currentMise <= minMise) return Toast::Show("Vous ne pouvez pas ne pas miser de bananes");
    SetMise(currentMise - 1);
}

// Does not check the range; its callers keep the stake between `minMise` and `maxMise`.
void DuelModal::SetMise(int mise) {
    currentMise = mise;
    banana->SetText(InBananas(mise));
}

void DuelModal::OnDuelRandom() {
    const auto& space = Config().currentNamespace;
    const Json body{{"mise", currentMise}, {"namespace", space ? space->id : "none"}};
    // Set before the request goes out, because a duel may be found before the reply comes. The
    // flag is then cleared already, and the reply is ignored.
    seeking = true;
    Socket().Emit(
        "api:duel-joinqueue", body, &search,
        [this](const Json& reply) {
            if (!seeking) return;  // The duel came before the reply.
            const auto result = RequestResult<None>::From(reply);
            if (!result.success) {
                // The subscription may remain after this, but the check in AwaitDuel turns a duel
                // away unless the lobby is open.
                seeking = false;
                return Toast::Show(result.message);
            }
            // `seeking` must still be true here, or OnHide would drop the subscription that the
            // search depends on.
            Close();
            AwaitDuel();
            Busy().ShowCancellable(
                "Recherche en cours...", "Recherche d'un adversaire en cours, veuillez patienter...",
                [this] { LeaveQueue(); }, "Annuler");
        },
        Settlement::CannotTell(
            "Nous ne pouvons pas savoir si la recherche d'un adversaire a commencé. Votre solde est à jour.",
            [this] { seeking = false; }));
}

void DuelModal::OnDuelFriend() {
    Gui().ShowPanel<FriendPanel>();
}

void DuelModal::OnHide() {
    // Closed with no search running, the lobby waits for nothing any more.
    if (!seeking) Socket().OnDuelFound.Unsubscribe(this);
}

void DuelModal::AwaitDuel() {
    DuelPanel::OpenWhenFound(this, [this] {
        // A screen change may have hidden the lobby without closing it.
        const bool wanted = seeking || IsOpen();
        // Must follow the reading of `seeking`, which it clears. It ends the wait even when the
        // duel is not wanted.
        StopSeeking();
        return wanted;
    });
}

void DuelModal::StopSeeking() {
    seeking = false;
    Socket().OnDuelFound.Unsubscribe(this);
}

// Stops listening before it tells the server, so a duel found in the meantime is not opened by the
// lobby.
void DuelModal::LeaveQueue() {
    StopSeeking();
    Analytics::LogEvent("recherche_duel");
    Socket().Emit("api:duel-leavequeue", &search,
                  [](const Json& reply) { Toast::Show(OptionalField<QString>(reply, "message")); });
}
