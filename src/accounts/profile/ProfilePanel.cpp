/*
 * Shows the user's account and sends back what they change. Fill loads the widgets and ends in
 * OnUserUpdate, which draws the notice; while the panel is subscribed, the socket's pushes run
 * OnUserUpdate too. OnSave checks the form, joins the password to the personal fields and leaves
 * the posting to Save. If the saved user is still not validated, a new confirmation mail is
 * requested.
 */
#include "accounts/profile/ProfilePanel.h"

#include "accounts/profile/Gender.h"
#include "shell/Screens.h"
#include "shell/link/Settlement.h"

namespace {

const QString Unconfirmed = QStringLiteral("Vous n'avez pas encore confirmé votre compte");

}  // namespace

void ProfilePanel::Fill(const User& shown) {
    ProfileForm::Fill(shown);
    user->SetText(shown.username);
    email->SetText(shown.email);
    // Both start blank whatever was typed before. OnSave skips the password rule for a blank one,
    // so the other fields can be changed alone.
    password->SetText({});
    passwordConfirm->SetText({});
    country->SetText(shown.country);
    // An empty gender turns on the toggle named Gender::Unspecified. A value that matches no name
    // turns them all off.
    for (Toggle* toggle : gender->Toggles())
        toggle->SetOn(toggle->Name() == (shown.gender.isEmpty() ? Gender::Unspecified : shown.gender));
    FillCounters(shown);
    OnUserUpdate(shown);
}

void ProfilePanel::FillCounters(const User& shown) const {
    const auto write = [this](const char* label, const QString& prefix, int count) {
        counters->Find<Label>(label)->SetText(prefix + QString::number(count));
    };
    write("duels", "Nombre de duels joués: ", shown.nbduels);
    write("duelsWin", "Nombre de duels gagnés: ", shown.nbduelswin);
    write("duelsDraw", "Nombre de duels nuls: ", shown.nbduelsdraw);
    write("duelsLost", "Nombre de duels perdus: ", shown.nbduelslost);
    write("contests", "Nombre de concours joués: ", shown.nbconcours);
    write("contestsWin", "Nombre de concours gagnés: ", shown.nbconcourswin);
}

void ProfilePanel::OnShown(const Datas&) {
    Socket().OnUserUpdate.Subscribe(this, &ProfilePanel::OnUserUpdate);
}

void ProfilePanel::OnHide() {
    // The subscription ends only once another panel is current. Hidden while still current, the
    // panel keeps following the user.
    if (Gui().currentPanel != this) Socket().OnUserUpdate.Unsubscribe(this);
}

void ProfilePanel::OnUserUpdate(const User& usr) {
    // One empty field of the three is enough. A validated user without a locality sees the notice
    // with the delivery text, but cannot click it.
    const bool canBeDelivered = !usr.address.isEmpty() && !usr.country.isEmpty() && !usr.locality.isEmpty();
    sendButton->SetActive(!usr.validated);
    notConfirmed->SetActive(!usr.validated || !canBeDelivered);
    notConfirmed->SetInteractable(!usr.validated);
    // Confirmation comes first: a user who lacks both it and an address is told only of the
    // confirmation.
    noticeText->SetText(usr.validated ? "Vous n'avez pas complété vos informations de livraison"
                                      : Unconfirmed + ", cliquer pour renvoyer l'email de confirmation");
}

// `onSent` may be empty, as it is from the button. It also goes to the settlement, for a request
// whose outcome stays unknown.
void ProfilePanel::RequestConfirmation(Action onSent) {
    Http().SendHTTPRequestAsJSON(
        "getMailConfirm", {{"appUUID", Config().appUUID}}, this,
        [onSent](const HTTPResponse& response) {
            Toast::Show(Field<QString>(response.AsJson(), "message"));
            if (onSent) onSent();
        },
        Settlement::CannotTell(User::MailConfirmationUnknown, onSent));
}

void ProfilePanel::OnSave() {
    FormCheck check;
    if (!password->Text().isEmpty()) check.Password(password);
    check.SamePasswords(password, passwordConfirm).Birthday(birthday);
    CheckAvatar(check);
    if (!check.Passed()) return;

    // No toggle is on while the user's gender is none of theirs; it is then kept.
    const Toggle* chosen = gender->ActiveToggle();
    const QString genderValue = Gender::ToSave(chosen ? chosen->Name() : "", Config().RequireUser().gender);
    Json fields{{"password", password->Text()}};
    // Adds the personal fields beside the password; a key present in both would take the value
    // from PersonalFields.
    fields.update(PersonalFields(genderValue, country->Text()));
    Save(fields, Gender::IsGiven(genderValue), [this](const User& saved) {
        if (saved.validated) return OnUserUpdate(saved);
        RequestConfirmation([this] { noticeText->SetText(Unconfirmed); });
    });
}
