/*
 * Presents the day's box with tomorrow's bonus and a quote, and claims the box on accept. `taken`
 * outlives a showing: OnShow leaves it alone, and ResetLootbox clears it.
 */
#include "rewards/lootbox/ReturnModal.h"

#include "shell/Screens.h"
#include "shell/loading/LoadingPanel.h"

void ReturnModal::ResetLootbox() {
    if (auto* modal = Gui().GetIfBuilt<ReturnModal>()) modal->taken = false;
}

void ReturnModal::OnShow(const Datas& datas, Callback callback) {
    lootbox = datas.Get<Lootbox>(0);
    nextDayBonus->SetText(datas.Get<QString>(1));
    // The bonus arrives as text, and exactly "0" hides its whole container.
    bonusContainer->SetActive(nextDayBonus->Text() != "0");
    day->SetNumber(lootbox.day);
    bonus->SetText("+ " + QString::number(lootbox.bananas));

    Http().SendHTTPRequestAsJSON("getquote", {{"appUUID", Config().appUUID}}, this,
                                 [this, callback](const HTTPResponse& response) {
                                     quoteContainer->DestroyChildren();
                                     // A failure in here must not escape, or the callback below
                                     // would not run.
                                     Guard([&] {  // The box does not depend on its quote.
                                         const auto quote = OptionalField<Quote>(response.AsJson(), "quote");
                                         if (!quote.quote.isEmpty())
                                             quote.SpawnInParent(quoteContainer, quoteTemplate);
                                     });
                                     callback();
                                 });
}

void ReturnModal::OnAccept() {
    if (taken) return Close();
    lootbox.Claim(this, [this](bool granted) {
        taken = granted;
        // A refusal keeps the modal open, so that the player can try again or go back.
        if (!granted) return;
        Close();
        Gui().ShowPanel<LoadingPanel>();
    });
}
