/*
 * Adds the country and gender lists, the house number and the postal code to the shared profile
 * form. An edit is checked first, then its fields are gathered and handed to `Save`, with a
 * callback that copies into the user's record the two values the shared code leaves out.
 */
#include "accounts/profile/EditProfilePanel.h"

#include "accounts/profile/Gender.h"
#include "accounts/profile/User.h"
#include "accounts/signup/CountryListFactory.h"
#include "shell/Screens.h"

namespace {

/// Selects `current`, which joins the options when it is none of them, so that saving keeps it.
void Offer(Dropdown* dropdown, QStringList options, const QString& current) {
    // A stored country missing from the list is put first and selected at index 0. An empty one is
    // not added, and `indexOf` then gives -1 unless the list has an empty entry.
    if (!current.isEmpty() && !options.contains(current)) options.prepend(current);
    dropdown->SetOptions(options);
    dropdown->SetValue(static_cast<int>(options.indexOf(current)));
}

}  // namespace

void EditProfilePanel::Fill(const User& shown) {
    ProfileForm::Fill(shown);
    Offer(country, CountryListFactory::GetCountryList_FR(), shown.country);
    Offer(sexeInput, Gender::Labels(), Gender::LabelOf(shown.gender));
}

void EditProfilePanel::onEdit() {
    FormCheck check;
    check.Birthday(birthday, QStringLiteral(" ") + FormCheck::NotBornYet);
    CheckAvatar(check);
    if (!check.Passed()) return;

    // Read once into values, so that the callback stores what was sent even if the fields have
    // been edited before the reply.
    const QString number = home->numero->Text(), postalCode = home->postalCode->Text();
    // With no gender stored and "Non précisé" selected, `ValueOf` gives `inconnu` and `ToSave`
    // returns the stored empty text, so the save does not pass it off as a choice.
    const QString gender =
        Gender::ToSave(Gender::ValueOf(sexeInput->SelectedText()), Config().RequireUser().gender);
    Json fields = PersonalFields(gender, country->SelectedText());
    fields.update({{"number", number}, {"postalCode", postalCode}});
    // The second argument affects only the analytics event for a complete profile: it takes a
    // choice noted by `OnChangeSex` and a gender that tells something.
    Save(fields, !sexe.isEmpty() && Gender::IsGiven(gender), [number, postalCode](User& user) {
        user.numero = number;
        user.postal_code = postalCode;
    });
}
