#include "partners/contests/ContestPartnerModal.h"

#include "games/duel/DuelQuestionPanel.h"
#include "partners/contests/PartnerContestPanel.h"
#include "platform/services/Facebook.h"
#include "shell/Screens.h"

void ContestPartnerModal::OnShow(const Datas& datas, Callback callback) {
    contest = datas.Get<PartnerContest>(0);
    descText->SetText(QString::number(contest.numberParticipation) + " participations - " +
                      contest.ChanceText());
    contText->SetText(contest.name);
    shareButton->SetActive(contest.shareable);
    callback();
}

void ContestPartnerModal::OnBuy() {
    const Json body{{"namespace", Space().id},
                    {"contest", contest.id},
                    {"participation", 0},
                    {"appUUID", Config().appUUID}};
    Send("participatecontestpartner", body, [this](const Json& reply) {
        const auto question = AsObject<DuelQuestion>(FieldOf(reply, "duelquestion"));
        LogContestEvent("mise_concours_partenaire");
        Close();
        Gui().ShowPanel<DuelQuestionPanel>(question);
    });
}

void ContestPartnerModal::onShare() {
    const Facebook::Link link{Space().sharelink, "Concours sur JuboLark",
                              "Venez me rejoindre sur JuboLark si vous souhaitez gagner " + contest.name};
    Facebook::Get().ShareLink(link, this, [this](const Facebook::ShareResult& result) {
        if (result.cancelled)
            Log::Info("Share Cancelled");
        else if (!result.error.isEmpty())
            Log::Error("Error on Share!");
        else if (!result.rawResult.isEmpty())
            ReportShare();
    });
}

void ContestPartnerModal::ReportShare() {
    const Json body{{"namespace", Space().id}, {"contest", contest.id}, {"appUUID", Config().appUUID}};
    Send("sharecontestpartner", body, [this](const Json& reply) {
        LogContestEvent("partage_concours_partenaire");
        Toast::Show(OptionalField<QString>(reply, "message"));
        shareButton->SetActive(false);
        Close();
        Gui().ShowPanel<PartnerContestPanel>();
    });
}

void ContestPartnerModal::LogContestEvent(const QString& name) const {
    const League* league = Config().user ? League::Get(Config().user->league) : nullptr;
    Analytics::LogEvent(name,
                        {{"concours_namespace", Space().label},
                         {"concours_geolocalises",
                          contest.localisationactive ? "concours géolocalisés" : "concours non géolocalisés"},
                         {"ligue_concours", league ? league->name : QString()}});
}
