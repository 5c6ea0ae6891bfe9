/*
 * Lets the user choose a number of participations in one contest and buy them. `Display` must run
 * first, as it sets the contest the texts read. Later changes pass through `Choose`, which keeps
 * the base's sums and the count shown here in step.
 */
#include "partners/contests/JuboContestModal.h"

#include "partners/contests/Contest.h"
#include "partners/contests/HomeContestPanel.h"
#include "shell/Screens.h"

void JuboContestModal::OnShow(const Datas& datas, Callback callback) {
    Display(datas.Get<Contest>(0));
    contestNbr_Chance_txt->SetText('\n' + contest.ChanceText());
    callback();
}

void JuboContestModal::Choose(int count) {
    ParticipationModal::Choose(count);
    // With 4 participations held and 2 chosen, this reads 4(+2).
    contestNbr_Participation_txt->SetText(
        QStringLiteral("%1(+%2)").arg(contest.numberParticipation).arg(count));
}

void JuboContestModal::MinusPart() {
    if (participation <= 0) return;
    Choose(participation - 1);
    Log::Info(QString::number(participation));
}

void JuboContestModal::OnParticipate() {
    Participate("participatecontest", Json::object(),
                "Félicitation, votre participation a été prise en compte !", [this] {
                    Close();
                    Gui().ShowPanel<HomeContestPanel>();
                    Log::Info(QString::number(contest.numberParticipation));
                });
}
