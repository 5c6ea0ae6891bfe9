#include "shell/link/InFlight.h"

#include "platform/widgets/Button.h"
#include "shell/link/Asker.h"
#include "shell/navigation/LoadingIndicator.h"

InFlight::Token InFlight::Hold(std::function<void()> onLanded) {
    // The player waits for the reply, and is told when the server falls silent.
    auto wait = LoadingIndicator::IsInitialized() ? Busy().AwaitReply() : nullptr;
    // Released here: the deleter lives as long as `token` watches it.
    Token held(nullptr, [onLanded = std::move(onLanded), wait = std::move(wait)](void*) mutable {
        wait.reset();
        if (onLanded) std::exchange(onLanded, {})();
    });
    token = held;
    return held;
}

InFlight::Token InFlight::Hold(Button* button) {
    // The button waits rather than goes: it keeps the keyboard's focus, so that a second Enter meets the
    // locked purchase and not the way out beside it.
    // A later showing may have locked it meanwhile: it is unlocked too.
    return Hold([button = QPointer(button), wait = button->Wait()]() mutable {
        wait.reset();
        if (button) button->SetInteractable(true);
    });
}

std::shared_ptr<ChangeWait> ChangeWait::Begin(const QString& request, const QByteArray& carried,
                                              const Asker& asker) {
    const QString key = request + '\n' + carried + '\n' + asker.Name();
    static std::vector<std::weak_ptr<ChangeWait>> underWay;
    std::erase_if(underWay, [](const auto& wait) { return wait.expired(); });
    if (std::ranges::any_of(underWay, [&](const auto& wait) { return wait.lock()->key == key; })) return {};

    auto wait = std::make_shared<ChangeWait>();
    wait->key = key;
    if (LoadingIndicator::IsInitialized()) wait->notice = Busy().AwaitReply();
    wait->overlay = LoadingIndicator::WaitUnderWay();
    if (Graphic* control = Graphic::Tapped()) wait->control = control->Wait();
    underWay.push_back(wait);
    return wait;
}
