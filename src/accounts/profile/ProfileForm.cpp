/*
 * Fills the shared profile fields from the signed-in user and saves them, to the server first and
 * to the local record only once the save is known to have worked. One table pairs request names
 * with members of `User`; it drives the copy into the record, the test for a complete profile and
 * the verdict on a lost reply. A screen checks its input, starts from `PersonalFields`, adds its
 * own entries and calls `Save`, whose `onSaved` stores what the table does not cover.
 */
#include "accounts/profile/ProfileForm.h"

#include "accounts/signup/FieldRules.h"
#include "shell/Screens.h"
#include "shell/link/Settlement.h"

namespace {

constexpr auto Saved = "Vos informations ont été enregistrées !";

/// The fields that both screens save, under the same names in the request and in the user's record.
constexpr std::pair<const char*, QString User::*> SavedFields[] = {
    {"firstname", &User::firstname}, {"secondname", &User::secondname}, {"gender", &User::gender},
    {"birthday", &User::birthday},   {"address", &User::address},       {"locality", &User::locality},
    {"country", &User::country}};

// The pairs compare the month, then the day. Someone born on 15 June 2000 is 23 on 14 June 2024,
// since (6, 14) comes before (6, 15), and 24 from the next day. A birth on 29 February counts from
// 1 March in common years.
int CompletedYears(QDate birth, QDate today) {
    const int years = today.year() - birth.year();
    return std::pair(today.month(), today.day()) < std::pair(birth.month(), birth.day()) ? years - 1 : years;
}

void LogProfile(const User& user, bool genderGiven) {
    // A birthday that cannot be read leaves the age property as it was.
    if (const QDate birth = FieldRules::ReadBirthday(user.birthday); birth.isValid())
        Analytics::SetUserProperty("age", QString::number(CompletedYears(birth, Loop::Get().Now().date())));
    Analytics::SetUserProperty("gender", user.gender);
    Analytics::SetUserProperty("country", user.country);
    Analytics::SetUserProperty("locality", user.locality);
    const auto isEmpty = [&](const auto& field) { return (user.*field.second).isEmpty(); };
    // The table's test alone is not enough: a stored `inconnu` is not empty, so `genderGiven` has
    // to say whether the gender counts.
    if (genderGiven && std::ranges::none_of(SavedFields, isEmpty)) Analytics::LogEvent("profil_complet");
}

// Folds one field into three running answers, so the caller must start with true, true and false.
// Sent "Paris", before "Lyon" and now "Paris" keeps `asSent`, clears `asBefore` and sets
// `changes`.
void Compare(const QString& sent, const QString& before, const QString& now, bool& asSent, bool& asBefore,
             bool& changes) {
    asSent &= now == sent;
    asBefore &= now == before;
    changes |= sent != before;
}

/// Whether the fresh record holds what was sent, or what it held before.
Verdict JudgeUnknownSave(const Json& sent, const User& before, const User& now) {
    bool asSent = true, asBefore = true, changes = false;
    for (const auto& [key, field] : SavedFields)
        Compare(FromJson<QString>(FieldOf(sent, key)), before.*field, now.*field, asSent, asBefore, changes);
    // Saved beside them, though the record keeps them under other names.
    for (const auto& [key, field] : std::initializer_list<std::pair<const char*, QString User::*>>{
             {"avatar", &User::avatar}, {"number", &User::numero}, {"postalCode", &User::postal_code}})
        if (sent.contains(key))
            Compare(FromJson<QString>(FieldOf(sent, key)), before.*field, now.*field, asSent, asBefore,
                    changes);
    // No record shows a password.
    const bool withPassword = !OptionalField<QString>(sent, "password").isEmpty();
    // If nothing differs from the old record and no password was sent, the record already holds
    // what was wanted, which counts as done. If the password was the only change, the record looks
    // the same whether or not the save arrived, so this falls through to `CannotTell`. When
    // another field changed and did arrive, the password is taken to have arrived with it.
    if (asSent && (changes || !withPassword)) return Verdict::Done;
    // A record that matches neither state, such as a new address beside an old locality, cannot be
    // judged either.
    return changes && asBefore ? Verdict::NotDone : Verdict::CannotTell;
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
    // Only adds to `check`: the caller still has to ask `Passed()` before it saves.
    check.Require(!avatar->IsLocked(), "Vous ne posséder pas encore cet avatar !");
}

// Must hold every key of `SavedFields`, because `Save` reads each of them back from the request to
// update the record. The gender is expected in its stored form, not as a label.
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
    // Runs after a good reply, and is also handed to the settlement for a lost one, so the local
    // record is updated the same way in both cases. The fields and the user's id are copied now,
    // since form and session may have changed by then.
    const auto saved = [fields, genderGiven, onSaved, id = Config().RequireUser().id] {
        auto& user = Config().user;
        if (!user || user->id != id) return;  // Somebody else has signed in meanwhile.
        for (const auto& [key, field] : SavedFields) (*user).*field = FromJson<QString>(FieldOf(fields, key));
        // Comes after the copy because it reads the new values from the record.
        LogProfile(*user, genderGiven);
        onSaved(*user);
    };
    const auto onReply = [saved](const HTTPResponse& response) {
        bool isSaved = false;
        // Starts from false, so only a reply that was read through and reports success counts as
        // saved. Otherwise the local record stays as it was.
        Guard([&] { isSaved = RequestResult<None>::From(response.AsJson()).success; });
        if (!isSaved) return Toast::Show("Impossible d'enregistrer vos informations, réessayez plus tard !");
        saved();
        Toast::Show(Saved);
    };
    Http().SendHTTPRequestAsJSON(
        "updateprofile", fields, this, onReply,
        Settlement::Of(Settlement::ByRecord([fields, before = Config().RequireUser()](const User& now) {
                           // `before` is a copy of the record taken as the request leaves. Read
                           // from the configuration only now, it might no longer be the state that
                           // the save set out to change.
                           return JudgeUnknownSave(fields, before, now);
                       }),
                       {Saved,
                        "Vos informations n'ont pas été enregistrées. Vous pouvez "
                        "réessayer.",
                        "Nous ne pouvons pas savoir si vos informations ont été "
                        "enregistrées : vérifiez votre profil avant de réessayer.",
                        saved}));
}
