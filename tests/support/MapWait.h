#pragma once

#include "platform/map/MapView.h"
#include "support/Driver.h"

/// Waits for a map on view, with its camera at rest and its tiles in.
inline void WaitForMap(Driver& driver) {
    driver.WaitForVisible("MapView");
    driver.WaitFor([&] { return driver.Find<MapView>("MapView")->IsSettled(); }, "the map to settle");
}
