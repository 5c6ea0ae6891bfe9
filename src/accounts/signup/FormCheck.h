#pragma once

#include "platform/widgets/InputField.h"

/// Tries a form's rules in the order they are called. The first that fails shows its toast; the others are
/// then skipped.
class FormCheck {
public:
    enum class Marks { Off, On };
    static constexpr auto Incomplete = "Veuillez compléter toutes les informations !";
    static constexpr auto NotBornYet = "La date de naissance doit être antérieur à la date d'aujourd'hui";

    /// With marks, the fields of the failed rule turn red.
    explicit FormCheck(Marks marks = Marks::Off) : marksFields(marks == Marks::On) {}

    FormCheck& Require(bool holds, const QString& message, std::initializer_list<InputField*> fields = {});
    /// Blanks count as content.
    FormCheck& Filled(InputField* field, const QString& message = Incomplete);
    FormCheck& Username(InputField* field);
    FormCheck& Email(InputField* field);
    FormCheck& Password(InputField* field);
    FormCheck& SamePasswords(InputField* password, InputField* confirmation);
    /// Empty, or a real date before today.
    FormCheck& Birthday(InputField* field, const QString& notBornYet = NotBornYet);

    bool Passed() const { return passed; }

private:
    bool marksFields, passed = true;
};
