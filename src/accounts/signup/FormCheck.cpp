#include "accounts/signup/FormCheck.h"

#include "accounts/signup/FieldRules.h"
#include "platform/services/Toast.h"

FormCheck& FormCheck::Require(bool holds, const QString& message, std::initializer_list<InputField*> fields) {
    if (holds || !passed) return *this;
    passed = false;
    Toast::Show(message);
    for (InputField* field : fields) field->SetInvalid(marksFields);
    return *this;
}

FormCheck& FormCheck::Filled(InputField* field, const QString& message) {
    return Require(!field->Text().isEmpty(), message, {field});
}

FormCheck& FormCheck::Username(InputField* field) {
    return Require(FieldRules::IsUsername(field->Text()),
                   "Le pseudo ne fait pas de 3 à 12 charactères ou utilise des charactères spéciaux",
                   {field});
}

FormCheck& FormCheck::Email(InputField* field) {
    return Require(FieldRules::IsEmail(field->Text()), "L'email ne correspond pas à une adresse email",
                   {field});
}

FormCheck& FormCheck::Password(InputField* field) {
    return Require(
        FieldRules::IsPassword(field->Text()),
        "Le mot de passe ne fait pas de 5 à 25 charactères ou utilise des charactères spéciaux non autorisés",
        {field});
}

FormCheck& FormCheck::SamePasswords(InputField* password, InputField* confirmation) {
    return Require(password->Text() == confirmation->Text(), "Les mot de passes ne sont pas identiques !",
                   {password, confirmation});
}

FormCheck& FormCheck::Birthday(InputField* field, const QString& notBornYet) {
    if (field->Text().isEmpty()) return *this;
    const QDate date = FieldRules::ReadBirthday(field->Text());
    Require(date.isValid(), "Le format de la date de naissance doit être sous la forme YYYY-MM-DD", {field});
    return Require(date < Loop::Get().Now().date(), notBornYet, {field});
}
