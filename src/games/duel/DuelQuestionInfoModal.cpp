/*
 * Presents the result of a contest question from data passed by position. A right answer shows the
 * new tickets and chance, a wrong one a fixed text.
 */
#include "games/duel/DuelQuestionInfoModal.h"

#include "games/duel/DuelQuestion.h"
#include "shell/Screens.h"
#include "shell/util/FloatText.h"

void DuelQuestionInfoModal::OnShow(const Datas& datas, Callback callback) {
    const auto& dq = datas.Get<DuelQuestion>(0);
    success = datas.Get<bool>(1);
    emit successChanged();

    card->ShowInFull(Config().RequireUser());
    anecdote->SetActive(!dq.anecdote.isEmpty());
    anecdote->SetText(dq.anecdote);
    if (success) {
        Analytics::LogEvent("mise_ananas_victoire");
        infoText->SetText("Félicitations");
        // Positions 2 and 3 are the int and the float that DuelQuestionPanel puts there; they are
        // read only after a right answer.
        winText->SetText(QStringLiteral("Vous avez maintenant %1 tickets et %2 PCTS de chance de gagner")
                             .arg(datas.Get<int>(2))
                             .arg(FloatText::ForPlayer(datas.Get<float>(3))));
    } else {
        Analytics::LogEvent("mise_ananas_defaite");
        infoText->SetText("C'est raté !");
        winText->SetText("Mauvaise réponse, retentez votre chance !");
    }
    callback();
}
