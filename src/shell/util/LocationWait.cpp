/*
 * Polls the location service once a second and ends in exactly one of the two callbacks, unless
 * the routine is stopped.
 */
#include "shell/util/LocationWait.h"

#include "platform/services/Toast.h"

namespace {
constexpr double DesiredAccuracyMetres = 1, UpdateDistanceMetres = 0.1;
constexpr int Waits = 20;
}  // namespace

Routine WaitForLocation(std::function<void(GeoPosition)> onLocated, Action onFailure) {
    Location& location = Location::Get();
    const bool isEnabled = location.IsEnabledByUser();
    if (isEnabled) {
        location.Start(DesiredAccuracyMetres, UpdateDistanceMetres);
        for (int wait = 0; wait < Waits; ++wait) {
            // Checked before the wait, so a service that already runs answers without delay.
            // Returning here skips the Stop below and leaves it running.
            if (location.IsRunning()) co_return onLocated(location.LastPosition());
            co_await Wait(1s);
        }
    }
    location.Stop();
    onFailure();
    Toast::Show(isEnabled ? "Nous n'arrivons pas à déterminer votre localisation !"
                          : "Vous devez activer la géolocalisation !");
}
