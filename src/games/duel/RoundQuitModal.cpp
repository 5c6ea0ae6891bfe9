/*
 * Gives up the round it was opened with once the player confirms.
 */
#include "games/duel/RoundQuitModal.h"

#include "shell/Screens.h"

void RoundQuitModal::OnShow(const Datas& datas, Callback callback) {
    panel = datas.Get<RoundPanel*>(0);
    card->ShowInFull(Config().RequireUser());
    callback();
}

void RoundQuitModal::OnDuelQuit() {
    panel->Leave();
    Close();
}

void DuelQuitModal::OnDuelQuit() {
    // The round must be left before the screen changes, or RoundPanel would block the change and
    // ask again.
    RoundQuitModal::OnDuelQuit();
    Gui().ShowHomePartner();
}
