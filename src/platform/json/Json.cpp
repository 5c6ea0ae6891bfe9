/*
 * Turns JSON text into a tree and back, and moves single values between the tree and C++ fields.
 * `ParseJson` measures the nesting before the parser builds anything, and reports bad text as a
 * `Failure`. The `Read` overloads rely on `Holds` to sort a value into usable, `null` or wrong,
 * and the header's templates for lists and records come down to these overloads for their plain
 * values.
 */
#include "platform/json/Json.h"

#include <limits>

// These failures are worded in French because some toasts quote them.

namespace {

/// Copying and printing a tree recurse, so its depth must be bounded.
constexpr int MaxDepth = 100;

// Counts open brackets without building a tree. Those inside a text do not count, so `["[["]` has
// depth 1. The hundredth level passes, the next is refused; malformed text is left to the parser.
bool IsTooDeep(const QByteArray& text) {
    int depth = 0;
    bool inText = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inText) {
            // Skipping the character after a backslash keeps an escaped quote from ending the
            // text.
            if (c == '\\') ++i;
            inText = c != '"';
        } else if (c == '"') {
            inText = true;
        } else if (c == '[' || c == '{') {
            if (++depth > MaxDepth) return true;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return false;
}

}  // namespace

Json ParseJson(const QByteArray& utf8) {
    if (IsTooDeep(utf8)) throw Failure("données trop imbriquées");
    // The last argument turns the parser's exceptions off: bad text comes back as a discarded
    // value instead.
    Json json = Json::parse(utf8.cbegin(), utf8.cend(), nullptr, false);
    if (json.is_discarded()) throw Failure("données illisibles");
    return json;
}

Json ParseJson(const QString& text) {
    return ParseJson(text.toUtf8());
}

QString PrintJson(const Json& json) {
    // Invalid UTF-8 is replaced, where the default handler would throw.
    return QString::fromStdString(json.dump(-1, ' ', false, Json::error_handler_t::replace));
}

const Json& FieldOf(const Json& object, const char* key) {
    const auto field = object.find(key);
    if (field == object.end()) throw Failure(QStringLiteral("champ « %1 » absent").arg(key));
    return *field;
}

bool JsonSerializer::Holds(const Json& json, bool isExpectedType) {
    if (!isExpectedType && !json.is_null()) throw Failure("donnée d'un type inattendu");
    return isExpectedType;
}

const Json& JsonSerializer::FieldOrNull(const Json& object, const char* key) {
    // Static, because the caller gets a reference that must outlive this call.
    static const Json null;
    const auto field = object.find(key);
    return field == object.end() ? null : *field;
}

void JsonSerializer::Put(Json& object, const char* key, Json value) {
    object[key] = std::move(value);
}

void JsonSerializer::Read(const Json& json, bool& value) {
    if (Holds(json, json.is_boolean())) value = json.get<bool>();
}

void JsonSerializer::Read(const Json& json, double& value) {
    if (Holds(json, json.is_number())) value = json.get<double>();
}

void JsonSerializer::Read(const Json& json, float& value) {
    // Converting a double beyond the float range is undefined, so 1e300 becomes the largest float.
    constexpr double largest = std::numeric_limits<float>::max();
    if (Holds(json, json.is_number()))
        value = static_cast<float>(std::clamp(json.get<double>(), -largest, largest));
}

void JsonSerializer::Read(const Json& json, int& value) {
    if (!Holds(json, json.is_number())) return;
    const double number = json.get<double>();
    // Checked before the cast, which is undefined out of range. A fraction is dropped: 2.9 gives
    // 2.
    if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max())
        throw Failure("nombre hors limites");
    value = static_cast<int>(number);
}

// A number is accepted too, in its JSON form: 12 becomes the text "12".
void JsonSerializer::Read(const Json& json, QString& value) {
    if (json.is_number())
        value = PrintJson(json);
    else if (Holds(json, json.is_string()))
        value = QString::fromStdString(json.get_ref<const std::string&>());
}

void JsonSerializer::Read(const Json& json, QStringList& value) {
    if (!Holds(json, json.is_array())) return;
    value.clear();
    // A `null` item still takes its place, as a null text, so positions are kept.
    for (const Json& item : json) Read(item, value.emplace_back());
}

Json JsonSerializer::Write(bool value) {
    return value;
}

Json JsonSerializer::Write(int value) {
    return value;
}

Json JsonSerializer::Write(double value) {
    return value;
}

Json JsonSerializer::Write(const QString& value) {
    return value;
}

Json JsonSerializer::Write(const QStringList& value) {
    return Write(std::vector<QString>(value.begin(), value.end()));
}
