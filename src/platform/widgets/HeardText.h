#pragma once

#include <QString>

/// What a screen reader says of a text with figures, where the screen draws a figure beside a picture of what
/// it counts: "250" beside a banana is "250 bananes", and "2/5" is "2 sur 5".
namespace HeardText {

/// The text without tags, and `unit` (a noun in the singular) after its last figure; no figure, no unit.
QString Of(const QString& plainText, const QString& unit);
/// The noun in the plural from two on: "banane" gives "bananes", "partie à jouer" "parties à jouer", and
/// "ananas" stays.
QString Counted(const QString& noun, double count);

}  // namespace HeardText
