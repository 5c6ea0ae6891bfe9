#include "games/duel/RoundPanel.h"

#include "accounts/signin/MenuPanel.h"
#include "shell/Screens.h"

namespace {
constexpr Seconds LongestWait = 30s;
}

void RoundPanel::Begin(const QString& roundHash, const QString& question, const QStringList& answers) {
    hash = roundHash;
    round = std::make_unique<QObject>();
    leaving = false;
    SetStarted(false);
    board->Reset();

    On("start", [this, question, answers](const Json&) { OnDuelStart(question, answers); });
    On("clock", [this](const Json& data) { OnDuelClock(data); });
    Socket().On(EventName("end"), round.get(), [this](const Json& result) { OnRoundEnd(result); });
    Socket().On("disconnect", round.get(), [this](const Json&) { StopWaiting(); });
}

RoundPanel* RoundPanel::OnScreenUnderWay() {
    auto* round = qobject_cast<RoundPanel*>(Gui().currentPanel);
    return round && round->IsUnderWay() ? round : nullptr;
}

void RoundPanel::OnShown(const Datas&) {
    Gui().OnPanelChange.Subscribe(this, &RoundPanel::OnPanelChange);
}

void RoundPanel::OnHide() {
    if (Gui().currentPanel == this) return;  // Shown again, for another round.
    Gui().OnPanelChange.Unsubscribe(this);
    leaving = true;
    Busy().StopAwaiting(this);
}

void RoundPanel::OnUnload() {
    round.reset();
}

void RoundPanel::Emit(const QString& verb, const Json& data) const {
    Socket().Emit(EventName(verb), data);
}

void RoundPanel::On(const QString& verb, std::function<void(const Json&)> handler) {
    Socket().On(EventName(verb), round.get(), [this, handler](const Json& data) {
        if (IsUnderWay()) handler(data);
    });
}

void RoundPanel::WaitForServer(const QString& message) {
    Busy().StopAwaiting(this);  // The clock stands still until the server speaks of the round again.
    if (!Socket().Link().IsConnected()) return;
    Busy().Show(message);
    patience.Cancel();
    patience = Loop::Get().After(round.get(), LongestWait, [this] { StopWaiting(); });
}

void RoundPanel::StopWaiting() const {
    // The server may never speak of this round again, so the player must be able to reach the way out.
    if (IsUnderWay() && Busy().IsShowing({})) Busy().Hide();
}

void RoundPanel::OnAnswer(int index) {
    if (IsUnderWay() && board->Choose(index)) Emit("answer", {{"answer", index}});
}

void RoundPanel::Leave() {
    if (!std::exchange(leaving, true)) Emit("leave");
    SetStarted(false);
}

void RoundPanel::OnPanelChange(Panel*, Panel* next) {
    // A player whom the server has signed out must be able to sign in again.
    if (leaving || qobject_cast<MenuPanel*>(next)) return;
    Gui().cancelChange = true;
    ConfirmLeaving();
}

void RoundPanel::OnDuelStart(const QString& question, const QStringList& answers) {
    Log::Info("start");
    SetStarted(true);
    Busy().Hide();
    board->Show(question, answers);
}

void RoundPanel::OnDuelClock(const Json& data) {
    Busy().AwaitServer(this);
    board->SetTimeLeft(Field<int>(data, "time"));
}

void RoundPanel::OnRoundEnd(const Json& result) {
    round.reset();
    leaving = true;
    SetStarted(false);
    Busy().Hide();
    OnDuelEnd(result);
}

void RoundPanel::SetStarted(bool value) {
    // The clock ticks while the question is on view.
    value ? Busy().AwaitServer(this) : Busy().StopAwaiting(this);
    started = value;
    emit startedChanged();
}
