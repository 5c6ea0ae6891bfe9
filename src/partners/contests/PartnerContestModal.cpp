#include "partners/contests/PartnerContestModal.h"

#include "shell/Screens.h"

void PartnerContestModal::OnShow(const Datas& datas, Callback callback) {
    Display(datas.Get<PartnerContest>(0));
    callback();
}

void PartnerContestModal::MinusPart() {
    if (participation <= 0) return Toast::Show("Vous ne pouvez plus enlever de participations!");
    Choose(participation - 1);
}

void PartnerContestModal::OnParticipate() {
    Participate("participatecontestpartner", {{"namespace", Space().id}}, "Success", [this] { OnBack(); });
}

void PartnerContestModal::OnBack() {
    // Opened outside a space, from the hub or the loot box, it leaves the player where they were.
    const bool isInASpace = IsOpenedInASpace();
    Close();
    if (isInASpace) Gui().ShowHome();
}
