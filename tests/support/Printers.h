/*
 * Makes failed expectations readable: googletest finds these printers by the namespace of the
 * value's type, which is why the one for JSON sits in `nlohmann`.
 */
#pragma once

#include <gmock/gmock.h>

#include <QColor>
#include <QString>
#include <ostream>

#include "platform/json/Json.h"

inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

// Shows the first 200 bytes at most, with unprintable ones as percent codes, so binary data cannot
// garble the report.
inline void PrintTo(const QByteArray& bytes, std::ostream* out) {
    *out << '"' << bytes.left(200).toPercentEncoding(" {}[]\":,").toStdString() << '"';
}

inline void PrintTo(const QColor& color, std::ostream* out) {
    *out << color.name(QColor::HexArgb).toStdString();
}

namespace nlohmann {
inline void PrintTo(const Json& json, std::ostream* out) {
    *out << json.dump();
}
}  // namespace nlohmann

/// Matches a `QString` that contains `part`.
MATCHER_P(HasText, part, "") {
    return arg.contains(part);
}
