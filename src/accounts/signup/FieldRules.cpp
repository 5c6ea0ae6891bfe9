#include "accounts/signup/FieldRules.h"

#include <QDateTime>
#include <QRegularExpression>

namespace {

QRegularExpression Pattern(const char* text) {
    return QRegularExpression(text, QRegularExpression::UseUnicodePropertiesOption);
}

}  // namespace

bool FieldRules::IsUsername(const QString& text) {
    static const auto pattern = Pattern(R"(([a-zA-Z0-9]{2,13})\w)");
    return text.contains(pattern);
}

bool FieldRules::IsPassword(const QString& text) {
    static const auto pattern = Pattern(R"(([a-zA-Z0-9!@#\$%\^&]{4,26})\w)");
    return text.contains(pattern);
}

bool FieldRules::IsEmail(const QString& text) {
    // The domain's nested repeats backtrack exponentially on a near miss, hence the limit. Its condition is
    // one character class with an empty branch: a domain that begins with a digit or a bracket never matches.
    static const auto pattern =
        Pattern(R"re((*LIMIT_MATCH=1000000))re"
                R"re(^(?(?=")(".+?(?<!\\)"@)|)re"
                R"re((([0-9a-z]((\.(?!\.))|[-!#\$%&'\*\+/=\?\^`{}|~\w])*)(?<=[0-9a-z])@)))re"
                R"re((?(?=[)([(\d{1,3}.){3}\d{1,3}])|)re"
                R"re((([0-9a-z][-0-9a-z]*[0-9a-z]*.)+[a-z0-9][-a-z0-9]{0,22}[a-z0-9]))$)re");
    return text.contains(pattern);
}

QDate FieldRules::ReadBirthday(const QString& text) {
    static const auto pattern = Pattern(R"(([12]\d{3}-(0[1-9]|1[0-2])-(0[1-9]|[12]\d|3[01])))");
    return text.contains(pattern) ? QDateTime::fromString(text.trimmed(), Qt::ISODate).date() : QDate();
}
