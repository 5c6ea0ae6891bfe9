/*
 * Translates between stored genders and the labels on screen. Only the unspecified one differs
 * between the two forms; other text passes through unchanged both ways.
 */
#include "accounts/profile/Gender.h"

namespace {

const QString UnspecifiedLabel = QStringLiteral("Non précisé");

}  // namespace

QStringList Gender::Labels() {
    return {"Femme", "Homme", "Autre", UnspecifiedLabel};
}

QString Gender::LabelOf(const QString& stored) {
    return stored == Unspecified ? UnspecifiedLabel : stored;
}

QString Gender::ValueOf(const QString& label) {
    return label == UnspecifiedLabel ? Unspecified : label;
}

QString Gender::ToSave(const QString& chosen, const QString& stored) {
    // With "Femme" stored, choosing `inconnu` replaces it, as the player takes the answer back;
    // with nothing stored, the same choice leaves it empty.
    return chosen.isEmpty() || (chosen == Unspecified && !IsGiven(stored)) ? stored : chosen;
}

bool Gender::IsGiven(const QString& value) {
    return !value.isEmpty() && value != Unspecified;
}
