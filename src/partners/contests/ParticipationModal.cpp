/*
 * Keeps the chosen number of participations within the user's bananas and sends the purchase. Each
 * change goes through `Choose`, which rewrites the stake and what would be left, and a user update
 * runs it again. `Participate` fixes the count, contest and space as it sends, then finishes
 * through one shared step, whether the reply arrives or the balance has to settle the matter.
 */
#include "partners/contests/ParticipationModal.h"

#include "partners/spaces/PartnerHomePanel.h"
#include "shell/Screens.h"
#include "shell/analytics/UserActivationEvent.h"
#include "shell/link/Settlement.h"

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

// With 10 bananas and 2 participations chosen, 10 - 3 * 2 leaves 4. With nobody signed in, the
// balance counts as 0.
int ParticipationModal::BananasLeft() const {
    const User* user = Config().SignedInUser();
    return (user ? user->bananas : 0) - Price * participation;
}

void ParticipationModal::FollowUser() {
    // A balance now too low for the choice resets it to 0, not to the highest number affordable.
    // Otherwise the same number is chosen again, just to refresh the sums.
    Socket().OnUserUpdate.Subscribe(this,
                                    [this](const User&) { Choose(BananasLeft() < 0 ? 0 : participation); });
}

void ParticipationModal::AddPart() {
    // What is left already excludes the present choice: 4 left allows one more, 2 left does not.
    if (BananasLeft() < Price)
        return Toast::Show("Vous n'avez pas assez de bananes! Allez en récupérer en jouant!");
    Choose(participation + 1);
}

void ParticipationModal::Choose(int count) {
    participation = count;
    part->SetText(InBananas(Price * StakedParticipations()));
    bananas->SetText(InBananas(BananasLeft()));
}

void ParticipationModal::Participate(const QString& request, Json body, const QString& accepted,
                                     Action onAccepted) {
    body.update({{"contest", contest.id}, {"participation", participation}, {"appUUID", Config().appUUID}});
    // Everything the log needs is copied now, because `onAccepted` may close the modal and so
    // change the space, and a user update may reset the count before the reply.
    const auto taken = [onAccepted, contest = contest, space = Space(), count = participation] {
        onAccepted();
        LogParticipation(contest, space, count);
    };
    const User* user = Config().SignedInUser();
    // Widened before multiplying, so the product is not computed in `int`.
    const qint64 staked = qint64(Price) * participation;
    // The balance is taken before the request goes out, as the base for comparison: 4
    // participations should show up as a change of -12.
    const auto judge = [byBalance = Settlement::ByBalance(user ? user->bananas : 0, -staked)](auto rule) {
        // Whatever was done, the lists of contests show the server's counts when shown again.
        PartnerHomePanel::OnContestsChanged();
        byBalance(std::move(rule));
    };
    const auto settle = Settlement::Of(
        judge,
        {(participation == 1
              ? QStringLiteral("Votre participation a bien été prise en compte")
              : QStringLiteral("Vos %1 participations ont bien été prises en compte").arg(participation)) +
             QStringLiteral(" : vous avez misé %1 bananes.").arg(staked),
         "Votre participation n'a pas été prise en compte. Vous pouvez réessayer.",
         "Nous ne pouvons pas savoir si votre participation a été prise en compte. Votre solde est "
         "à jour : vérifiez vos participations avant de réessayer.",
         taken});
    Send(
        request, body,
        [taken, accepted](const Json&) {
            taken();
            Toast::Show(accepted);
        },
        settle);
}
