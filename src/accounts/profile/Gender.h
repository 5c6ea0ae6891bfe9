#pragma once

#include <QStringList>

/// The genders on offer, as they are stored and as the player reads them. A gender is stored only once the
/// player has chosen one: "Non précisé" keeps a gender that was never given as it was.
namespace Gender {

/// What the profile's "Non précisé" stands for.
inline const QString Unspecified = QStringLiteral("inconnu");

/// What the lists offer, "Non précisé" last.
QStringList Labels();
/// What the player reads for a stored gender: its name, or the stored text itself when it is none of ours.
QString LabelOf(const QString& stored);
/// The stored form of a label; the empty text for none.
QString ValueOf(const QString& label);
/// What a save sends when the player's choice is `chosen` (empty for none) and the user has `stored`.
QString ToSave(const QString& chosen, const QString& stored);
/// Whether the gender tells something about the player.
bool IsGiven(const QString& value);

}  // namespace Gender
