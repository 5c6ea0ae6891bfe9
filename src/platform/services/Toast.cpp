/*
 * Turns calls from anywhere into a queue of bubbles shown one at a time. `Show` and `Withdraw`
 * raise events, which a host hears once it has subscribed in `Awake`. From there `ShowNext` and
 * `Hide` start each other by timer until nothing waits.
 */
#include "platform/services/Toast.h"

namespace {

constexpr Seconds ShortestToast = 2s;
constexpr Seconds ReadingTimePerCharacter = 45ms;
/// Long enough for the bubble to fade out, so that the next message reads as a new one.
constexpr Seconds BetweenToasts = 250ms;
constexpr qsizetype LongestMessage = 240;

int count = 0;

Seconds ReadingTime(const QString& message) {
    // 100 characters give 4.5 s; up to 44 give the two-second minimum.
    return std::max(ShortestToast, ReadingTimePerCharacter * static_cast<double>(message.size()));
}

}  // namespace

void Toast::Show(const QString& message) {
    if (message.isEmpty()) return;
    ++count;
    OnShown().Raise(message);
}

void Toast::Withdraw(const QString& message) {
    OnWithdrawn().Raise(message);
}

int Toast::Count() {
    return count;
}

Event<const QString&>& Toast::OnShown() {
    static Event<const QString&> event;
    return event;
}

Event<const QString&>& Toast::OnWithdrawn() {
    static Event<const QString&> event;
    return event;
}

void ToastHost::Awake() {
    Toast::OnShown().Subscribe(this, &ToastHost::Ask);
    Toast::OnWithdrawn().Subscribe(this, &ToastHost::Withdraw);
}

void ToastHost::Ask(const QString& text) {
    const QString shortened = text.left(LongestMessage);
    // Compared as shortened, since that is the form stored.
    if ((showing && shortened == message) || std::ranges::find(waiting, shortened) != waiting.end()) return;
    waiting.push_back(shortened);
    if (waiting.size() > MostWaiting) waiting.pop_front();
    // During a fade the timer set in `Hide` shows the next message, so starting here would skip
    // the pause.
    if (!showing && !fading) ShowNext();
}

void ToastHost::Withdraw(const QString& text) {
    const QString shortened = text.left(LongestMessage);
    std::erase(waiting, shortened);
    if (!showing || message != shortened) return;
    // Left running, this timer would cut short the message shown next.
    hiding.Cancel();
    Hide();
}

void ToastHost::ShowNext() {
    if (waiting.empty()) return;
    message = waiting.front();
    waiting.pop_front();
    showing = true;
    emit changed();
    hiding = Loop::Get().AfterRealTime(this, ReadingTime(message), [this] { Hide(); });
}

void ToastHost::Hide() {
    showing = false;
    fading = true;
    emit changed();
    Loop::Get().AfterRealTime(this, BetweenToasts, [this] {
        fading = false;
        ShowNext();
    });
}
