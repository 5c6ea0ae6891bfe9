#pragma once

#include "platform/loop/Routine.h"
#include "platform/services/Location.h"

/// Starts the location service and waits up to twenty seconds for its first reading.
/// `onLocated` finds the service still running. When the service is switched off or the wait runs out, it is
/// stopped, `onFailure` runs and a toast says why. Stopping the routine leaves the service as it is.
Routine WaitForLocation(std::function<void(GeoPosition)> onLocated, Action onFailure);
