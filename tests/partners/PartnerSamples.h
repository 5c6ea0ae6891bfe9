#pragma once

#include "support/ScreenTest.h"

/// The server's records of partner content, each with these fields changed.
namespace Samples {

inline Json Changed(Json record, const Json& changes) {
    record.update({{"image", PngBase64()}, {"image_encoding", "B64"}});
    record.update(changes);
    return record;
}

/// Open for all of March 2024, in the space "foot".
inline Json ContestOf(const QString& id, const Json& changes = Json::object()) {
    return Changed({{"id", id},
                    {"name", id},
                    {"dateStart", "2024-03-01T00:00:00.000Z"},
                    {"dateEnd", "2024-04-01T00:00:00.000Z"},
                    {"type", "Normal"},
                    {"ns", "foot"}},
                   changes);
}

inline Json NewsOf(const QString& id, const Json& changes = Json::object()) {
    return Changed({{"id", id}, {"title", id}, {"date", "hier"}, {"text", "Bonjour"}, {"numberLike", 7}},
                   changes);
}

inline Json QuestionOf(const QString& question, const Json& changes = Json::object()) {
    return Changed({{"question", question},
                    {"answer", Json::array({"Vélo", "Ballon"})},
                    {"count", Json::array({"1", "2"})}},
                   changes);
}

/// A reply whose `field` holds these records.
inline Json ListOf(const char* field, const std::vector<Json>& records, bool hasMore = false) {
    return {{field, records}, {"hasMore", hasMore}};
}

}  // namespace Samples
