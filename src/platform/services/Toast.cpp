#include "platform/services/Toast.h"

namespace {

constexpr Seconds ShortestToast = 2s;
constexpr Seconds ReadingTimePerCharacter = 45ms;
constexpr qsizetype LongestMessage = 240;

int count = 0;

}  // namespace

void Toast::Show(const QString& message) {
    if (message.isEmpty()) return;
    ++count;
    OnShown().Raise(message);
}

int Toast::Count() {
    return count;
}

Event<const QString&>& Toast::OnShown() {
    static Event<const QString&> event;
    return event;
}

void ToastHost::Awake() {
    Toast::OnShown().Subscribe(this, &ToastHost::Show);
}

void ToastHost::Show(const QString& text) {
    message = text.left(LongestMessage);
    showing = true;
    emit changed();

    hiding.Cancel();
    const Seconds duration =
        std::max(ShortestToast, ReadingTimePerCharacter * static_cast<double>(message.size()));
    hiding = Loop::Get().AfterRealTime(this, duration, [this] {
        showing = false;
        emit changed();
    });
}
