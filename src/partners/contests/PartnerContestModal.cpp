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
    Participate("participatecontestpartner", {{"namespace", Space().id}}, [this] {
        Toast::Show("Success");
        OnBack();
    });
}

void PartnerContestModal::OnBack() {
    Close();
    Gui().ShowHome();
}
