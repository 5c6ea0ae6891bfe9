#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <boost/describe.hpp>
#include <boost/mp11.hpp>
#include <nlohmann/json.hpp>
#include <optional>
#include <vector>

#include "platform/loop/Failure.h"

/// The JSON tree. It keeps its keys in order, as the wire needs.
using Json = nlohmann::ordered_json;

template <>
struct nlohmann::adl_serializer<QString> {
    static void to_json(Json& json, const QString& text) { json = text.toStdString(); }
};

/// Throws on a malformed or absurdly nested text. The failure never quotes the text.
Json ParseJson(const QByteArray& utf8);
Json ParseJson(const QString& text);
QString PrintJson(const Json& json);

/// A field of an object. Throws when it is missing, where a `const Json`'s `[]` would be undefined.
const Json& FieldOf(const Json& object, const char* key);

/// A struct whose fields are listed by `BOOST_DESCRIBE_STRUCT`: they are its JSON keys.
template <class T>
concept Record = boost::describe::has_describe_members<T>::value;

/// Calls `visit(name, field)` for each described field, in declaration order.
template <class T, class Visitor>
void ForEachField(T& record, Visitor visit) {
    using namespace boost::describe;
    boost::mp11::mp_for_each<describe_members<std::remove_const_t<T>, mod_public | mod_inherited>>(
        [&](auto field) { visit(field.name, record.*field.pointer); });
}

/// The object serializer. A missing key or a `null` leaves a field as it is (a text stays null);
/// a value of the wrong type throws.
struct JsonSerializer {
    static void Read(const Json& json, bool& value);
    static void Read(const Json& json, int& value);
    static void Read(const Json& json, float& value);
    static void Read(const Json& json, double& value);
    static void Read(const Json& json, QString& value);
    static void Read(const Json& json, QStringList& value);

    template <class T>
    static void Read(const Json& json, std::vector<T>& list) {
        if (!Holds(json, json.is_array())) return;
        list.clear();
        for (const Json& item : json) Read(item, list.emplace_back());
    }

    template <class T>
    static void Read(const Json& json, std::optional<T>& value) {
        if (!json.is_null()) Read(json, value.emplace());
    }

    template <Record T>
    static void Read(const Json& json, T& record) {
        if (!Holds(json, json.is_object())) return;
        ForEachField(record, [&](const char* name, auto& field) { Read(FieldOrNull(json, name), field); });
    }

    static Json Write(bool value);
    static Json Write(int value);
    static Json Write(double value);
    static Json Write(const QString& value);
    static Json Write(const QStringList& value);

    template <class T>
    static Json Write(const std::vector<T>& list) {
        Json json = Json::array();
        for (const T& item : list) json.push_back(Write(item));
        return json;
    }

    template <class T>
    static Json Write(const std::optional<T>& value) {
        return value ? Write(*value) : Json();
    }

    template <Record T>
    static Json Write(const T& record) {
        Json json = Json::object();
        ForEachField(record, [&](const char* name, const auto& field) { Put(json, name, Write(field)); });
        return json;
    }

private:
    /// False for `null`; throws when the value is neither that nor of the expected type.
    static bool Holds(const Json& json, bool isExpectedType);
    static const Json& FieldOrNull(const Json& object, const char* key);
    static void Put(Json& object, const char* key, Json value);
};

template <class T>
T FromJson(const Json& json) {
    T value{};
    JsonSerializer::Read(json, value);
    return value;
}

template <class T>
Json ToJson(const T& value) {
    return JsonSerializer::Write(value);
}
