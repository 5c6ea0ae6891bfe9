#include "accounts/signup/RegisterForm.h"

#include "accounts/signin/SignIn.h"
#include "shell/Screens.h"
#include "shell/loading/LoadingPanel.h"

void RegisterForm::OnShow(const Datas& datas, Callback callback) {
    ResetFields();
    ReadItems(datas);
    avatar->LoadFreeAvatars(callback);
}

void RegisterForm::ResetFields() const {
    for (InputField* field : findChildren<InputField*>()) field->SetText({});
}

void RegisterForm::OnRegister() {
    if (Busy().IsShown()) return;  // Enter still reaches the field under the overlay.
    FormCheck check;
    CheckFields(check);
    if (!check.Passed()) return;
    Busy().Show("Inscription en cours...");
    Register();
}

std::optional<QString> RegisterForm::Enter(const HTTPResponse& response) {
    Busy().Hide();
    const SignIn::Reply reply = SignIn::Read(response);
    if (!SignIn::Store(reply)) {
        SignIn::ShowRegistrationRefusal(reply);
        return std::nullopt;
    }
    ResetFields();
    Gui().ShowPanel<LoadingPanel>();
    return reply.message;
}

void RegisterForm::EnterOutside(const HTTPResponse& response) {
    const auto message = Enter(response);
    if (!message) return;
    Analytics::LogLogin();
    Toast::Show(*message);
}

UserRefresh::Settle RegisterForm::SettleOutside(const QString& signIn, const Json& body) {
    const auto answer = std::make_shared<HTTPResponse>();
    const auto signedIn = [this, signIn, body](const auto& answered) {
        Http().SendHTTPRequestAsJSON(signIn, body, this, answered);
    };
    return Settlement::Of(
        SignIn::BySignIn(signedIn, answer),
        {SignIn::Registered, SignIn::NotRegistered, {}, [this, answer] { EnterOutside(*answer); }});
}
