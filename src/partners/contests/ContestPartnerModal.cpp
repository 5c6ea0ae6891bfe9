/*
 * Offers two ways to gain participations in a partner contest, a question and a shared link. Both
 * end in `Send`, so neither can start while the other is unanswered, and both close the modal
 * before showing the next panel. A share takes two steps: Facebook's dialog comes first, and the
 * server is told only if that gives a result. For a lost reply, the question can only be reported
 * as unknown, while the share is looked up in the space's list of contests.
 */
#include "partners/contests/ContestPartnerModal.h"

#include "games/duel/DuelQuestionPanel.h"
#include "partners/contests/PartnerContestPanel.h"
#include "platform/services/Facebook.h"
#include "shell/Screens.h"
#include "shell/link/Settlement.h"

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
    // The question the server may have opened is in no read.
    Send(
        "participatecontestpartner", body,
        [this](const Json& reply) {
            const auto question = AsObject<DuelQuestion>(FieldOf(reply, "duelquestion"));
            // Logged before `Close`, because the event reads the label of the current space and
            // closing brings the previous space back.
            LogContestEvent("mise_concours_partenaire");
            Close();
            Gui().ShowPanel<DuelQuestionPanel>(question);
        },
        Settlement::CannotTell(
            "Nous ne pouvons pas savoir si la question du concours a été ouverte. Votre solde est à jour."));
}

void ContestPartnerModal::onShare() {
    const Facebook::Link link{Space().sharelink, "Concours sur JuboLark",
                              "Venez me rejoindre sur JuboLark si vous souhaitez gagner " + contest.name};
    // Only a non-empty raw result counts as a share. A cancelled or failed one is logged and
    // leaves the modal open, so the user can try again.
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
    // Given to both the reply handler and the settlement, so that a share found in the list ends
    // in the same way as one the server confirmed directly.
    const auto shared = [this] {
        LogContestEvent("partage_concours_partenaire");
        shareButton->SetActive(false);
        Close();
        Gui().ShowPanel<PartnerContestPanel>();
    };
    // Its reply lost, the space's contests say whether this one is shared.
    const auto judge = [this, space = Space().id, id = contest.id](const std::function<void(Verdict)>& rule) {
        // Asks for the list from its first entry and without paging, so that the contest is not
        // missed for being far down.
        const Json listed{{"namespace", space},
                          {"skip", 0},
                          {"limit", Settlement::WholeList},
                          {"appUUID", Config().appUUID}};
        Http().SendHTTPRequestAsJSON(
            "getpartnercontests", listed, this, [rule, id](const HTTPResponse& response) {
                rule(Settlement::ByFlag(ArrayField<PartnerContest>(response.AsJson(), "contests"), id,
                                        &PartnerContest::id, &PartnerContest::shared));
            });
    };
    Send(
        "sharecontestpartner", body,
        [shared](const Json& reply) {
            Toast::Show(OptionalField<QString>(reply, "message"));
            shared();
        },
        Settlement::Of(judge, {"Votre partage a bien été pris en compte.",
                               "Votre partage n'a pas été pris en compte. Vous pouvez réessayer.",
                               "Nous ne pouvons pas savoir si votre partage a été pris en compte.", shared}));
}

void ContestPartnerModal::LogContestEvent(const QString& name) const {
    // The league is optional: with no user, or a league that is not found, the event still goes
    // out with an empty league name.
    const League* league = Config().user ? League::Get(Config().user->league) : nullptr;
    Analytics::LogEvent(name,
                        {{"concours_namespace", Space().label},
                         {"concours_geolocalises",
                          contest.localisationactive ? "concours géolocalisés" : "concours non géolocalisés"},
                         {"ligue_concours", league ? league->name : QString()}});
}
