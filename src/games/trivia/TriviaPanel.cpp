/*
 * Shows a granted question, times it and has the server judge the answer. A reply goes through
 * ShowQuestionOf to OnShow, which prepares the screen, and OnShown, which reveals the question and
 * starts the bar; OnAnswer sends the choice, and its response ends in CheckAnswer. `leaving` is
 * the lock on navigation: OnShow closes it, and a verdict, a lost request or quitting opens it.
 * OnReset asks for another question, which shows this same panel again.
 */
#include "games/trivia/TriviaPanel.h"

#include "accounts/signin/ConnexionPanel.h"
#include "accounts/signin/MenuPanel.h"
#include "games/chooser/GameRequest.h"
#include "shell/Screens.h"
#include "shell/analytics/UserActivationEvent.h"

void TriviaPanel::ShowQuestionOf(const Json& reply) {
    const auto trivia = Field<Trivia>(reply, "trivia");
    if (trivia.answers.isEmpty()) throw Failure("question sans réponses");
    Namespace::RandomizeSponsorLogos();
    Gui().ShowPanel<TriviaPanel>(trivia);
}

void TriviaPanel::OnShow(const Datas& datas, Callback callback) {
    const Namespace& space = Config().RequireSpace();
    const int played = Config().RequireUser().GetplayedTrivia(space.id);
    trivia = datas.Get<Trivia>(0);
    ++shownQuestions;
    leaving = false;

    Config().user->CountTriviaPlay(space.id);
    // `played` was read before CountTriviaPlay, so the text has the count from before this
    // question.
    superQuestion->SetText(QStringLiteral("question \n%1/%2").arg(played).arg(Namespace::DailyPlays));
    Analytics::LogEvent("session_trivia");

    ResetPanel();
    // Ends the last question's time bar; it must come before StartRoutine, or it would stop the
    // new routine as well.
    StopAllRoutines();
    replay = StartRoutine(RevealReplayButton());
    callback();
}

void TriviaPanel::ResetPanel() {
    board->Reset();
    background->ReplaceSprite(Config().RequireSpace().GetSpriteFullBGAsync());
    logoImage->ReplaceSprite(Config().RequireSpace().GetSpriteLogoAsync());
}

void TriviaPanel::OnShown(const Datas&) {
    Gui().OnPanelChange.Subscribe(this, &TriviaPanel::OnPanelChange);
    NextSponsorImage();
    // Held back until the panel is shown, so the fifteen seconds start when the question appears.
    board->Show(trivia.question, trivia.answers);
    timeBar = StartRoutine(RunTimeBar());
}

void TriviaPanel::OnHide() {
    if (Gui().currentPanel == this) return;  // Shown again, for the next question.
    Gui().OnPanelChange.Unsubscribe(this);
    StopAllRoutines();
}

void TriviaPanel::OnPanelChange(Panel*, Panel* next) {
    // The next question is already granted when it comes, and a signed-out player must be able to sign in.
    const bool mustPass =
        next == this || qobject_cast<ConnexionPanel*>(next) || qobject_cast<MenuPanel*>(next);
    if (!leaving && !mustPass) Gui().cancelChange = true;
}

void TriviaPanel::NextSponsorImage() {
    const auto campaigns = SponsorCampaign::ForGames();
    if (campaigns.empty()) return sponsor->SetSprite({});

    const int campaignIndex = ArrayUtil::getRandomIndexFromList(campaigns);
    Log::Info("NEXT SPONSOR IMAGE :: " + QString::number(campaignIndex));
    campaigns[campaignIndex].ShowIn(sponsor, UserActivationTypes::JUBO_QUIZZ);
}

Routine TriviaPanel::RunTimeBar() {
    // Subtracts the measured frame times, so the total does not depend on the frame rate; running
    // out just ends the loop.
    for (double timeRemaining = AnswerBoard::QuestionSeconds; timeRemaining > 0;) {
        timeRemaining -= (co_await NextFrame()).count();
        board->SetTimeLeft(timeRemaining);
    }
    Log::Info("Time has run out!");
}

Routine TriviaPanel::RevealReplayButton() {
    again->SetActive(false);
    co_await Wait(5s);
    again->SetActive(true);
}

void TriviaPanel::OnAnswer(int index) {
    if (!board->Choose(index)) return;
    timeBar.Stop();
    replay.Stop();
    again->SetActive(false);
    const auto held = judging.Hold([panel = QPointer(this)] {
        if (panel) panel->again->SetActive(true);
    });
    const Json body{{"answer", index == trivia.question_correct}, {"appUUID", Config().appUUID}};
    const auto verdict = [this, held, asked = shownQuestions](const HTTPResponse& response) {
        // With `asked` at 3 and the next question making `shownQuestions` 4, a late response is
        // dropped here.
        if (asked != shownQuestions) return;
        // Set before the response is read, so a reading that throws does not keep the player
        // locked in.
        leaving = true;
        CheckAnswer(Field<bool>(response.AsJson(), "success"));
    };
    // Its response lost, no read tells whether the answer was counted, nor its verdict: the player is told
    // so, with the fresh balance, and the question is over. One that never left is over too, uncounted, as
    // the link says.
    const auto settle = [this, asked = shownQuestions](UserRefresh::Known known, std::shared_ptr<void>) {
        if (asked != shownQuestions) return false;
        leaving = true;
        if (known == UserRefresh::Known::NeverSent) return false;
        Toast::Show(
            "Nous ne pouvons pas savoir si votre réponse a été prise en compte. Votre solde est à jour.");
        return true;
    };
    Http().SendHTTPRequestAsJSON("trivia-answer", body, this, verdict, settle);
}

void TriviaPanel::CheckAnswer(bool success) {
    const char* missed = board->CurrentIndex() == 2 ? "DOMMAGE!" : "DOMMAGE !";
    board->ShowVerdict(success, success ? "BIEN JOUÉ ! \n + 1 <sprite index=[0]>" : missed);
}

void TriviaPanel::OnReset() {
    // ShowQuestionOf opens this panel again, a change that OnPanelChange lets through even while
    // `leaving` is false.
    RequestGame("trivia-request", {{"appUUID", Config().appUUID}, {"namespace", Config().RequireSpace().id}},
                this, ShowQuestionOf);
}

void TriviaPanel::OnQuit() {
    // Comes first, since OnPanelChange would cancel the way home while `leaving` is false.
    OnStop();
    Gui().ShowHome();
}

void TriviaQuitModal::OnDuelQuit() {
    Close();
    // The lock has to open before the change of screen; a quiz that was never built has none.
    if (auto* quiz = Gui().GetIfBuilt<TriviaPanel>()) quiz->OnStop();
    Gui().ShowHomePartner();
}
