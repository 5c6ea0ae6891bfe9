#pragma once

#include <QUrl>

#include "platform/map/LatLng.h"

/// Where maps get their pictures and their directions: "map.json" in the assets.
struct MapSettings {
    /// A URL with {z}, {x} and {y}; empty for a map without tiles.
    QString tiles;
    QString attribution;
    /// A URL with {origin} and {destination}.
    QString directions;
    /// What a new map shows.
    LatLng centre;
    double zoom = 0;

    /// A tile template that starts with "/" is served by `server`. An unreadable file gives a bare map.
    static MapSettings Load(const QUrl& server);
};
BOOST_DESCRIBE_STRUCT(MapSettings, (), (tiles, attribution, directions, centre, zoom))
