/*
 * Reads one server record into a zone, or into nothing, so that a caller can skip a bad record and
 * keep the rest.
 */
#include "rewards/zones/Zone.h"

#include "shell/util/JSONObjectExtensions.h"

std::optional<Zone> Zone::From(const Json& record) {
    const auto text = [&](const char* key) { return OptionalField<QString>(record, key); };
    const auto degrees = [&](const char* key) {
        // A missing coordinate becomes NaN and not 0, which would be a real place on the equator
        // or the prime meridian.
        return Field<std::optional<double>>(record, key).value_or(qQNaN());
    };
    try {
        // An inactive zone is left out before its place is read, and without a log entry.
        if (!OptionalField<bool>(record, "active")) return std::nullopt;
        const LatLng centre{degrees("lat"), degrees("long")};
        if (!centre.IsValid()) throw Failure("no such place");
        // A negative radius becomes 0, and the map's claim test counts even a distance of 0 as
        // outside such a circle.
        return Zone{.id = text("id"),
                    .name = text("name"),
                    .address = text("address"),
                    .city = text("city"),
                    .country = text("country"),
                    .space = text("namespace"),
                    .sponsorid = text("sponsorid"),
                    .logo = text("logo"),
                    .logo_encoding = text("logo_encoding"),
                    .centre = centre,
                    .radius = std::max(0.0, OptionalField<double>(record, "radius")),
                    .used = OptionalField<bool>(record, "used")};
    } catch (const Failure& failure) {
        Log::Error(QStringLiteral("Skipping a JuboZone :: ") + failure.what());
        return std::nullopt;
    }
}
