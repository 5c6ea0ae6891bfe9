#include "shell/link/UnknownOutcome.h"

#include "platform/services/Toast.h"
#include "shell/navigation/LoadingIndicator.h"

namespace UnknownOutcome {

namespace {

struct Held {
    std::shared_ptr<void> waiter;
    std::optional<quint64> overlay;
    /// The player was told, at its patience's end, that its outcome is unknown.
    bool toldUnknown = false;
    /// A refresh brought no record, and the next one settles it.
    bool keptForNext = false;
};

UserRefresh::Settle Settled(const std::shared_ptr<Held>& held, UserRefresh::Settle settle) {
    return [held, settle](UserRefresh::Known known, std::shared_ptr<void>) {
        if (known == UserRefresh::Known::Nothing && !held->keptForNext) {
            // Its control is free, as after any refresh that brought nothing; the next refresh, once the link
            // is back, still tells its truth.
            held->keptForNext = true;
            held->waiter.reset();
            Loop::Get().AfterRealTime(UserRefresh::Instance(), 0s, [held, settle] {
                UserRefresh::Instance()->Hold(held, true, {}, Settled(held, settle));
            });
            return std::exchange(held->toldUnknown,
                                 true);  // Else the link says that nothing could be brought.
        }
        // Told already, a record that could not be brought says nothing new.
        if (held->toldUnknown && known == UserRefresh::Known::Nothing) return true;
        // What the settlement keeps while its judge asks is the waiter, which the deadline can still free.
        std::shared_ptr<void> waiting(nullptr, [held](void*) { held->waiter.reset(); });
        return settle && settle(known, std::move(waiting));
    };
}

}  // namespace

void Hold(std::shared_ptr<void> waiter, std::optional<quint64> overlay, UserRefresh::Settle settle,
          Seconds deadline, bool refreshNow) {
    auto held = std::make_shared<Held>(Held{std::move(waiter), overlay});
    const Seconds left = std::max(Seconds{}, deadline - Loop::Get().RealTime());
    Loop::Get().AfterRealTime(UserRefresh::Instance(), left, [weak = std::weak_ptr(held)] {
        const auto late = weak.lock();
        if (!late || !late->waiter) return;  // Settled.
        Log::Info("A change's patience is over, its outcome unknown");
        late->toldUnknown = true;
        if (late->overlay && LoadingIndicator::IsInitialized()) Busy().End(*late->overlay);
        late->waiter.reset();
        Toast::Show(UserRefresh::ToldNotRefreshed);
    });
    auto settled = Settled(held, std::move(settle));
    if (refreshNow)
        UserRefresh::Instance()->AfterUnknownOutcome(held, true, overlay, std::move(settled));
    else
        UserRefresh::Instance()->Hold(held, true, overlay, std::move(settled));
}

}  // namespace UnknownOutcome
