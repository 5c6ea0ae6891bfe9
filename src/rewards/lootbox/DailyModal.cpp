/*
 * Lights the week up to the given day; the first OnTake opens the chest, and the next one closes
 * the modal.
 */
#include "rewards/lootbox/DailyModal.h"

#include "shell/Screens.h"

void DailyModal::OnShow(const Datas& datas, Callback callback) {
    day = datas.Get<Lootbox>(0).day;
    emit changed();
    Analytics::LogEvent("semainier_complet");
    callback();
}

void DailyModal::OnTake() {
    if (std::exchange(taken, true)) return Close();
    buttonText->SetText("Sortir");
    emit changed();
}
