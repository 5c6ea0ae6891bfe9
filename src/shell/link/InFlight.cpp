#include "shell/link/InFlight.h"

#include "platform/widgets/Button.h"

InFlight::Token InFlight::Hold(std::function<void()> onLanded) {
    Token held(nullptr, [onLanded = std::move(onLanded)](void*) {
        if (onLanded) onLanded();
    });
    token = held;
    return held;
}

InFlight::Token InFlight::Hold(Button* button) {
    button->SetInteractable(false);
    return Hold([button = QPointer(button)] {
        if (button) button->SetInteractable(true);
    });
}
