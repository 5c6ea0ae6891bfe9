#pragma once

#include <QDate>
#include <QString>

/// What the sign-up and profile forms accept.
namespace FieldRules {

/// These two look for a good run of characters anywhere in the text, and set no upper length.
bool IsUsername(const QString& text);
bool IsPassword(const QString& text);
/// A text that takes too long to match is refused.
bool IsEmail(const QString& text);
/// The date of a "YYYY-MM-DD" text; invalid when the text is anything else, or no real date.
QDate ReadBirthday(const QString& text);

}  // namespace FieldRules
