#pragma once

#include <QStringList>

/// What a screen reader says of a text with figures, where the screen draws a figure beside a picture of what
/// it counts: "250" beside a banana is "250 bananes", and "2/5" is "2 sur 5".
namespace HeardText {

/// The text without tags, and `unit` (a noun in the singular) after its last figure; no figure, no unit.
/// A short form of the unit drawn after the figure ("10 b" for "banane") is heard as the unit itself.
QString Of(const QString& plainText, const QString& unit);
/// The same, where the figures count different things: the first figure counts `units[0]`, the second
/// `units[1]`, and so on ("10 b = 1 a" is "10 bananes = 1 ananas").
QString Of(const QString& plainText, const QStringList& units);
/// The noun in the plural from two on: "banane" gives "bananes", "partie à jouer" "parties à jouer", and
/// "ananas" stays.
QString Counted(const QString& noun, double count);

/// A whole number as it is said, its thousands set apart: 15300 is "15 300".
QString Whole(qint64 number);
/// The number said whole with what it counts: "15 300 points".
QString Count(qint64 number, const QString& noun);

}  // namespace HeardText
