/*
 * Turning a toggle on turns the others of its group off first, so their change signals come before
 * its own.
 */
#include "platform/widgets/Toggle.h"

void Toggle::SetOn(bool value) {
    if (std::exchange(on, value) == value) return;
    if (const auto* group = FindInParents<ToggleGroup>(); group && on)
        for (Toggle* other : group->Toggles())
            if (other != this) other->SetOn(false);
    emit isOnChanged();
}

void Toggle::Click() {
    // In a group this is true even for a toggle already on, so a tap cannot turn it off.
    if (IsInteractable()) SetOn(!on || FindInParents<ToggleGroup>());
    Button::Click();
}

Toggle* ToggleGroup::ActiveToggle() const {
    for (Toggle* toggle : Toggles())
        if (toggle->IsOn()) return toggle;
    return nullptr;
}
