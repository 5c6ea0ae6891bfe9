#include "accounts/signup/SignUpWizard.h"

#include "accounts/signin/SignIn.h"
#include "shell/Screens.h"
#include "shell/config/DataManager.h"

void SignUpWizard::OnShow(const Datas& datas, Callback callback) {
    ResetFields(datas);
    avatar->LoadFreeAvatars(callback);
}

void SignUpWizard::ResetFields(const Datas&) {
    for (InputField* field : findChildren<InputField*>()) field->SetText({});
    WhiteField();
    CGU->SetOn(false);
}

void SignUpWizard::WhiteField() const {
    for (InputField* field : findChildren<InputField*>()) field->SetInvalid(false);
}

bool SignUpWizard::OnRegister() {
    WhiteField();
    FormCheck check(FormCheck::Marks::On);
    CheckStep(slides->Index(), check);
    return check.Passed();
}

void SignUpWizard::PageNext() {
    if (OnRegister()) slides->PageNext();
}

void SignUpWizard::ConfirmedInscription() {
    if (Busy().IsShown()) return;  // The keyboard still reaches the button under the overlay.
    if (!CGU->IsOn()) return Toast::Show("Veuillez accepter les CGU !");
    Busy().Show({});
    Register();
}

void SignUpWizard::WarnOfMissingEmail() const {
    if (email->Text().trimmed().isEmpty())
        Toast::Show(
            "Désolé, nous n'avons pas pu récupérer toutes vos informations. "
            "Merci de les complétées pour terminer l'inscription.");
}

void SignUpWizard::LogReferral() const {
    if (parrain->Text().isEmpty()) return;
    const QString date = Loop::Get().Now().toUTC().toString("yyyy-MM-dd'T'HH:mm:ss.zzz'0000Z'");
    Analytics::LogEvent("parrain_code_used", {{"parrain_code_used_user_username", user->Text()},
                                              {"parrain_code_used_parrain_code", parrain->Text().toLower()},
                                              {"parrain_code_used_date", date}});
}

void SignUpWizard::RegisterOutside(const QString& request, const Json& body, const QString& signIn,
                                   const Json& signInBody, Action onRegistered) {
    const auto registered = [this, onRegistered] {
        Analytics::SetUserProperty("parrain", parrain->Text());
        onRegistered();
    };
    const auto signedIn = [this, signIn, signInBody](const auto& answered) {
        Http().SendHTTPRequestAsJSON(signIn, signInBody, this, answered);
    };
    Http().SendHTTPRequestAsJSON(
        request, body, this,
        [this, onRegistered](const HTTPResponse& response) {
            Analytics::SetUserProperty("parrain", parrain->Text());
            Busy().Hide();
            const SignIn::Reply reply = SignIn::Read(response);
            reply.success ? onRegistered() : SignIn::ShowRegistrationRefusal(reply);
        },
        Settlement::Of(SignIn::BySignIn(signedIn, std::make_shared<HTTPResponse>()),
                       {SignIn::Registered, SignIn::NotRegistered, {}, registered}));
}

void SignUpWizard::SignInOutside(const QString& request, const Json& body, Action onAccepted) {
    Http().SendHTTPRequestAsJSON(request, body, this, [this, onAccepted](const HTTPResponse& response) {
        Busy().Hide();
        if (!SignIn::AcceptOutside(SignIn::Read(response))) return;
        onAccepted();
        DataManager::Instance()->Save();
        Close();
        SignIn::Finish();
        LogReferral();
    });
}
