/*
 * Extends SignUpWizard with names, gender, birthday and address: it resets the added inputs,
 * checks the names and gathers the values for the request.
 */
#include "accounts/signup/DetailedWizard.h"

#include "accounts/profile/Gender.h"

void DetailedWizard::ResetFields(const Datas& datas) {
    SignUpWizard::ResetFields(datas);
    sexeInput->SetOptions(Gender::Labels());
    // A picker left open would otherwise still show when the form starts afresh.
    calendar->HidePanel();
}

void DetailedWizard::CheckNames(FormCheck& check) const {
    check.Filled(names->secondName, "Veuillez compléter votre nom!")
        .Filled(names->firstName, "Veuillez compléter votre prénom!");
}

// The country comes from the caller, while the rest is read from the inputs at the time of the
// call. The gender label is turned back into its value before Gender::ToSave gives the text to
// send.
std::vector<HTTPData> DetailedWizard::Details(const QString& country) const {
    return {{"avatar", avatar->CurrentAvatar()},
            {"email", email->Text()},
            {"parrain", parrain->Text()},
            {"name", names->secondName->Text()},
            {"firstName", names->firstName->Text()},
            {"sexe", Gender::ToSave(Gender::ValueOf(sexeInput->SelectedText()), {})},
            {"birthday", birthday->Text()},
            {"address", home->address->Text()},
            {"numero", home->numero->Text()},
            {"codePostal", home->postalCode->Text()},
            {"locality", home->locality->Text()},
            {"pays", country}};
}
