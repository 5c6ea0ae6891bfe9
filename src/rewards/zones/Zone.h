#pragma once

#include "platform/map/LatLng.h"

/// A circle on the ground in which a player can claim bananas once a day.
struct Zone {
    QString id, name, address, city, country, space, sponsorid, logo, logo_encoding;
    LatLng centre;
    /// In metres.
    double radius = 0;
    bool used = false;

    /// None for a zone that is inactive, unreadable or nowhere on Earth.
    static std::optional<Zone> From(const Json& record);
};
