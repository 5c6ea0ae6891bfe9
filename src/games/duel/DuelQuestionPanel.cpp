/*
 * Plays a contest question from its opening to its result. OnShow keeps the question and begins
 * the round, OnShown reports the player ready and covers the screen, and the end event hands the
 * question and the result to a modal.
 */
#include "games/duel/DuelQuestionPanel.h"

#include "games/duel/DuelQuestionInfoModal.h"
#include "games/duel/RoundQuitModal.h"
#include "shell/Screens.h"

void DuelQuestionPanel::OnShow(const Datas& datas, Callback callback) {
    const User& user = Config().RequireUser();
    duel = datas.Get<DuelQuestion>(0);
    card->Show(user, QStringLiteral("%1 PTS LVL %2").arg(user.points).arg(user.level));
    Begin(duel.hash, duel.question, duel.answers);
    callback();
}

void DuelQuestionPanel::OnShown(const Datas& datas) {
    RoundPanel::OnShown(datas);
    // Begin has registered the "start" handler in OnShow, so the server's answer cannot come too
    // early.
    Emit("ready");
    WaitForServer("Chargement...");
}

void DuelQuestionPanel::ConfirmLeaving() {
    Gui().ShowModal<DuelQuestionQuitModal>(static_cast<RoundPanel*>(this));
}

void DuelQuestionPanel::OnDuelEnd(const Json& result) {
    board->Reset();
    Gui().HideModal<DuelQuestionQuitModal>();
    // "success" is required, while the tickets and the chance may be absent.
    Gui().ShowModal<DuelQuestionInfoModal>(duel, Field<bool>(result, "success"),
                                           OptionalField<int>(result, "newTickets"),
                                           OptionalField<float>(result, "newPercent"));
}
