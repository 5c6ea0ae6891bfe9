#include "accounts/profile/Draggable.h"

#include "platform/scene/Input.h"

namespace {

/// The pointer heights, in screen pixels, strictly between which a drag moves the drawer.
struct Band {
    double low, high;
};
constexpr Band ClosedBand{10, 200}, OpenBand{300, 540};
constexpr double LongestStep = 1;
constexpr Seconds StartUpQuiet = 500ms;

}  // namespace

void Draggable::mouseMoveEvent(QMouseEvent* event) {
    if (Loop::Get().Time() <= StartUpQuiet) return;
    const double pointer = Input::Get().ToCanvas(event->scenePosition()).y();
    const double previous = std::exchange(mouseInitial, pointer).value_or(pointer);
    const Band band = direction ? OpenBand : ClosedBand;
    if (pointer <= band.low || pointer >= band.high) return;
    position += std::clamp(pointer - previous, -LongestStep, LongestStep);
    emit moved();
}

void Draggable::Click() {
    Settle(position < Travel / 2);
    if (direction) Guard([this] { UpdateStatistics(); });
}

void Draggable::itemChange(ItemChange change, const ItemChangeData& value) {
    Button::itemChange(change, value);
    // Left open, it would show old figures at the next visit, possibly another user's.
    if (change == ItemVisibleHasChanged && !value.boolValue) Settle(false);
}

void Draggable::Settle(bool open) {
    direction = open;
    position = open ? Travel : 0;
    emit moved();
}
