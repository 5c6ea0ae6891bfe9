#include "accounts/profile/ProfileForm.h"

#include "accounts/signup/FieldRules.h"
#include "shell/Screens.h"

namespace {

/// The fields that both screens save, under the same names in the request and in the user's record.
constexpr std::pair<const char*, QString User::*> SavedFields[] = {
    {"firstname", &User::firstname}, {"secondname", &User::secondname}, {"gender", &User::gender},
    {"birthday", &User::birthday},   {"address", &User::address},       {"locality", &User::locality},
    {"country", &User::country}};

int CompletedYears(QDate birth, QDate today) {
    const int years = today.year() - birth.year();
    return std::pair(today.month(), today.day()) < std::pair(birth.month(), birth.day()) ? years - 1 : years;
}

void LogProfile(const User& user, bool genderGiven) {
    if (const QDate birth = FieldRules::ReadBirthday(user.birthday); birth.isValid())
        Analytics::SetUserProperty("age", QString::number(CompletedYears(birth, Loop::Get().Now().date())));
    Analytics::SetUserProperty("gender", user.gender);
    Analytics::SetUserProperty("country", user.country);
    Analytics::SetUserProperty("locality", user.locality);
    const auto isEmpty = [&](const auto& field) { return (user.*field.second).isEmpty(); };
    if (genderGiven && std::ranges::none_of(SavedFields, isEmpty)) Analytics::LogEvent("profil_complet");
}

}  // namespace

void ProfileForm::OnShow(const Datas&, Callback callback) {
    Fill(Config().RequireUser());
    callback();
}

void ProfileForm::Fill(const User& shown) {
    names->secondName->SetText(shown.secondname);
    names->firstName->SetText(shown.firstname);
    birthday->SetText(shown.birthday);
    home->address->SetText(shown.address);
    home->numero->SetText(shown.numero);
    home->postalCode->SetText(shown.postal_code);
    home->locality->SetText(shown.locality);
    avatar->ShowCatalogue(shown);
}

void ProfileForm::CheckAvatar(FormCheck& check) const {
    check.Require(!avatar->IsLocked(), "Vous ne posséder pas encore cet avatar !");
}

Json ProfileForm::PersonalFields(const QString& gender, const QString& country) const {
    return {{"firstname", names->firstName->Text()},
            {"secondname", names->secondName->Text()},
            {"gender", gender},
            {"birthday", birthday->Text()},
            {"address", home->address->Text()},
            {"locality", home->locality->Text()},
            {"country", country},
            {"avatar", avatar->CurrentAvatar()}};
}

void ProfileForm::Save(Json fields, bool genderGiven, std::function<void(User&)> onSaved) {
    fields["appUUID"] = Config().appUUID;
    const auto onReply = [fields, genderGiven, onSaved,
                          id = Config().RequireUser().id](const HTTPResponse& response) {
        bool saved = false;
        Guard([&] { saved = RequestResult<None>::From(response.AsJson()).success; });
        if (!saved) return Toast::Show("Impossible d'enregistrer vos informations, réessayez plus tard !");

        auto& user = Config().user;
        if (!user || user->id != id) return;  // Somebody else has signed in meanwhile.
        for (const auto& [key, field] : SavedFields) (*user).*field = FromJson<QString>(FieldOf(fields, key));
        LogProfile(*user, genderGiven);
        onSaved(*user);
        Toast::Show("Vos informations ont été enregistrées !");
    };
    Http().SendHTTPRequestAsJSON("updateprofile", fields, this, onReply);
}
