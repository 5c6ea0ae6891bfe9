#pragma once

#include "shell/link/UserRefresh.h"

/// A change whose reply was lost, from then until its truth is told, over HTTP or the socket alike. It is
/// held by `UserRefresh` until the player's record is fresh, and settled then as always. But the player waits
/// no longer than the change's patience: once its deadline has passed with the change still unsettled, they
/// are told that its outcome is unknown, its control is free and the busy overlay's wait that covered it
/// ends; its settlement still tells the truth when the record comes.
namespace UnknownOutcome {

/// `waiter` is what waited on the change (its reply handler, with the control it locks); `deadline`, in real
/// time, the end of its patience. With `refreshNow`, the record is asked at once, else at the next refresh.
void Hold(std::shared_ptr<void> waiter, std::optional<quint64> overlay, UserRefresh::Settle settle,
          Seconds deadline, bool refreshNow);

}  // namespace UnknownOutcome
