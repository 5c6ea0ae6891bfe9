#pragma once

#include "platform/json/Json.h"

/// Reads values of the JSON tree into records, repairing two habits of the server on the way: line breaks
/// written out as "\r\n", and objects or arrays sent as texts. Each throws on a value of the wrong type.
namespace JSONObjectExtensions {

/// The value with every written-out "\r\n" turned into a line feed.
Json Repaired(Json value);
/// As `Repaired`, after parsing the value when it is a text that holds JSON.
Json Unwrapped(const Json& value);

/// A scalar, a text or one record.
template <class T>
T As(const Json& value) {
    return FromJson<T>(Repaired(value));
}

template <class T>
T AsObject(const Json& value) {
    return FromJson<T>(Unwrapped(value));
}

template <class T>
std::vector<T> AsArray(const Json& value) {
    return AsObject<std::vector<T>>(value);
}

/// `As` on a field, which must be there.
template <class T>
T Field(const Json& object, const char* key) {
    return As<T>(FieldOf(object, key));
}

/// `As` on a field, or the empty value when it is missing.
template <class T>
T OptionalField(const Json& object, const char* key) {
    return object.contains(key) ? Field<T>(object, key) : T{};
}

/// `AsArray` on a field, which must be there.
template <class T>
std::vector<T> ArrayField(const Json& object, const char* key) {
    return AsArray<T>(FieldOf(object, key));
}

}  // namespace JSONObjectExtensions

using JSONObjectExtensions::ArrayField;
using JSONObjectExtensions::As;
using JSONObjectExtensions::AsArray;
using JSONObjectExtensions::AsObject;
using JSONObjectExtensions::Field;
using JSONObjectExtensions::OptionalField;

/// Arrays as the single field of an object.
namespace JsonHelper {

template <class T>
std::vector<T> FromJson(const QString& json) {
    return ::FromJson<std::vector<T>>(FieldOf(ParseJson(json), "Items"));
}

template <class T>
QString ToJson(const std::vector<T>& array, bool prettyPrint = false) {
    constexpr int indent = 4;
    const Json wrapper{{"Items", ::ToJson(array)}};
    return prettyPrint ? QString::fromStdString(wrapper.dump(indent)) : PrintJson(wrapper);
}

template <class T>
QString ListToJson(const std::vector<T>& list) {
    return PrintJson({{"list", ::ToJson(list)}});
}

}  // namespace JsonHelper
