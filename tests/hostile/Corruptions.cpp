/*
 * Turns one well-formed reply into a list of broken ones. CollectFields lists the place of each
 * field, ReplacementsFor picks wrong values by the field's type, and CorruptionsOf applies one
 * change at a time and keeps the printed result. Four bodies that do not depend on the sample come
 * first.
 */
#include "hostile/Corruptions.h"

namespace {

using Pointer = Json::json_pointer;

// A parent is listed before its children: {"data": [{"id": 1}]} gives /data, /data/0 and
// /data/0/id. The root itself is left out, so each place has a parent to be removed from.
void CollectFields(const Json& value, const Pointer& place, std::vector<Pointer>& fields) {
    if (!value.is_structured()) return;
    for (const auto& item : value.items()) {
        fields.push_back(place / item.key());
        CollectFields(item.value(), place / item.key(), fields);
        if (value.is_array()) break;  // One element stands for all.
    }
}

/// Another type first, then what is well-typed but unknown or out of range.
std::vector<Json> ReplacementsFor(const Json& value) {
    if (value.is_string()) return {Json::array({7}), "inconnu"};
    if (value.is_number()) return {"sept", std::numeric_limits<int>::min(), std::numeric_limits<int>::max()};
    if (value.is_array()) return {7, Json::array()};
    return {"sept"};
}

}  // namespace

std::vector<Corruption> CorruptionsOf(const Json& sample) {
    std::vector<Corruption> corruptions{{"an empty body", ""},
                                        {"an error page", "<html><h1>Internal Server Error</h1></html>", 500},
                                        {"null", "null"},
                                        {"no field at all", "{}"}};
    const auto add = [&](const Pointer& field, const std::string& what, const Json& reply) {
        corruptions.push_back({QString::fromStdString(field.to_string() + what), PrintJson(reply).toUtf8()});
    };

    std::vector<Pointer> fields;
    CollectFields(sample, Pointer(), fields);
    for (const Pointer& field : fields) {
        // A fresh copy for each field, so that changes do not add up. The removal comes last
        // because the replacements need the field in place.
        Json reply = sample;
        for (const Json& replacement : ReplacementsFor(sample.at(field))) {
            reply.at(field) = replacement;
            add(field, " = " + replacement.dump(), reply);
        }
        Json& parent = reply.at(field.parent_pointer());
        // Index 0 is enough, as CollectFields visits just the first element of an array. The cast
        // gives both branches the type void.
        parent.is_array() ? parent.erase(0) : void(parent.erase(field.back()));
        add(field, " missing", reply);
    }
    return corruptions;
}
