/*
 * Shows how a duel ended. The state picks a table row with the event to log, the texts and the
 * drawing, while the stake and the anecdote come from the duel that the screen still holds. Both
 * ways out close the modal and go home.
 */
#include "games/duel/DuelInfoModal.h"

#include "games/duel/DuelModal.h"
#include "games/duel/DuelPanel.h"
#include "shell/Screens.h"

namespace {

struct Outcome {
    const char *event, *info, *win, *mood;
};

/// By `DuelInfo::state`.
constexpr Outcome Outcomes[] = {
    {"draw_duel", "Match nul", "Vous aviez misé: ", "jubo-think"},
    {"defaite_duel", "Annulé", "Vous aviez misé: ", "jubo-sleep"},
    {"victoire_duel", "Félicitations", "Vous avez gagné: ", "jubo-happy"},
    {"defaite_duel", "C'est raté", "Vous avez perdu: ", "jubo-sad"},
    {"victoire_duel", "Forfait", "Vous avez gagné: ", "jubo-happy"},
};

}  // namespace

void DuelInfoModal::OnShow(const Datas& datas, Callback callback) {
    const int result = datas.Get<DuelInfo>(0).state;
    const Duel& duel = datas.Get<DuelPanel*>(1)->duel;
    const User& user = Config().RequireUser();

    card->Show(user, InBananas(user.bananas));
    miseText->SetText(InBananas(duel.mise));
    anecdote->SetActive(!duel.anecdote.isEmpty());
    anecdote->SetText(duel.anecdote);
    // The state comes from the server's result and serves as an index: 4 reads the forfeit row,
    // while -1 or 5 leaves the texts and the drawing as they were.
    if (result >= 0 && result < std::ssize(Outcomes)) {
        const Outcome& outcome = Outcomes[result];
        Analytics::LogEvent(outcome.event);
        infoText->SetText(outcome.info);
        winText->SetText(outcome.win);
        mood = outcome.mood;
        // Assigning the member directly does not notify QML, so the signal is sent by hand.
        emit moodChanged();
    }
    callback();
}

void DuelInfoModal::OnBack() {
    Close();
    Gui().ShowHome();
}

void DuelInfoModal::OnDuelAgain() {
    OnBack();
    Gui().ShowModal<DuelModal>();
}
