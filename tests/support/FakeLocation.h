#pragma once

#include "platform/services/Location.h"

/// A location service that knows its position at once, unless the test takes that away.
class FakeLocation : public Location {
public:
    bool IsEnabledByUser() const override { return enabled; }
    void RequestPermission() override { ++permissionRequests; }
    void Start(double, double) override {
        status = Status::Starting;
        if (position) Report(*position);
    }
    /// Gives a reading, if the service is started.
    void MoveTo(GeoPosition place) {
        position = place;
        if (status != Status::Stopped) Report(place);
    }

    bool enabled = true;
    /// With none, the service keeps starting until `MoveTo`.
    std::optional<GeoPosition> position = GeoPosition{48.8566f, 2.3522f};
    int permissionRequests = 0;
};
