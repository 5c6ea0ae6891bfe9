/*
 * Cleans line breaks in place throughout a JSON tree, and parses values that were sent as text
 * first.
 */
#include "shell/util/JSONObjectExtensions.h"

namespace {

// Four characters, backslashes included, not a real line break.
constexpr QByteArrayView WrittenLineBreak = R"(\r\n)";

void Repair(Json& value) {
    if (value.is_structured()) {
        for (Json& child : value) Repair(child);
    } else if (auto* text = value.get_ptr<std::string*>();
               text && QByteArrayView(*text).contains(WrittenLineBreak)) {
        *text = QByteArray::fromStdString(*text).replace(WrittenLineBreak, "\n").toStdString();
    }
}

}  // namespace

Json JSONObjectExtensions::Repaired(Json value) {
    Repair(value);
    return value;
}

Json JSONObjectExtensions::Unwrapped(const Json& value) {
    if (!value.is_string()) return Repaired(value);
    // Before parsing, the replacement must stay an escape, as a raw line feed inside a JSON string
    // is invalid.
    return Repaired(
        ParseJson(QByteArray::fromStdString(value.get<std::string>()).replace(WrittenLineBreak, R"(\n)")));
}
