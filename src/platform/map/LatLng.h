#pragma once

#include <QLocale>

#include "platform/services/Location.h"

inline constexpr double EarthRadiusMetres = 6371e3;

/// A place on the map, in degrees.
struct LatLng {
    double latitude = 0, longitude = 0;

    static LatLng Of(GeoPosition reading) { return {reading.latitude, reading.longitude}; }

    bool IsValid() const { return std::abs(latitude) <= 90 && std::abs(longitude) <= 180; }
    /// Both numbers in their shortest exact form.
    QString ToText(QChar separator) const {
        const auto text = [](double value) {
            return QString::number(value, 'g', QLocale::FloatingPointShortest);
        };
        return text(latitude) + separator + text(longitude);
    }
};
BOOST_DESCRIBE_STRUCT(LatLng, (), (latitude, longitude))
