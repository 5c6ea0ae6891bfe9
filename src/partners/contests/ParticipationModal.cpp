#include "partners/contests/ParticipationModal.h"

#include "shell/Screens.h"
#include "shell/analytics/UserActivationEvent.h"

namespace {

constexpr int Price = ContestRecord::BananasPerParticipation;

void LogParticipation(const ContestRecord& contest, const Namespace& space, int count) {
    const User user = Config().user.value_or(User{});
    Analytics::LogEvent("contest_participation",
                        {{"contest_participation_date", AnalyticsDateFormatter::GetNowExact()},
                         {"contest_participation_contest_id", contest.id},
                         {"contest_participation_contest_name", contest.name},
                         {"contest_participation_user_id", user.id},
                         {"contest_participation_user_username", user.username},
                         {"contest_participation_namespace_id", space.id},
                         {"contest_participation_namespace_label", space.label},
                         {"contest_participation_mise", count}});
}

}  // namespace

int ParticipationModal::BananasLeft() const {
    const User* user = Config().SignedInUser();
    return (user ? user->bananas : 0) - Price * participation;
}

void ParticipationModal::FollowUser() {
    Socket().OnUserUpdate.Subscribe(this,
                                    [this](const User&) { Choose(BananasLeft() < 0 ? 0 : participation); });
}

void ParticipationModal::AddPart() {
    if (BananasLeft() < Price)
        return Toast::Show("Vous n'avez pas assez de bananes! Allez en récupérer en jouant!");
    Choose(participation + 1);
}

void ParticipationModal::Choose(int count) {
    participation = count;
    part->SetText(InBananas(Price * StakedParticipations()));
    bananas->SetText(InBananas(BananasLeft()));
}

void ParticipationModal::Participate(const QString& request, Json body, Action onAccepted) {
    body.update({{"contest", contest.id}, {"participation", participation}, {"appUUID", Config().appUUID}});
    Send(request, body, [onAccepted, contest = contest, space = Space(), count = participation](const Json&) {
        onAccepted();
        LogParticipation(contest, space, count);
    });
}
