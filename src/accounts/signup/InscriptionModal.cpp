#include "accounts/signup/InscriptionModal.h"

#include "accounts/signin/SignIn.h"
#include "accounts/signup/CountryListFactory.h"
#include "shell/Screens.h"

namespace {
enum Step { UserStep, CredentialsStep, NamesStep };
}

void InscriptionModal::ResetFields(const Datas& datas) {
    DetailedWizard::ResetFields(datas);
    PopulateCountryDropDown();
}

void InscriptionModal::PopulateCountryDropDown() const {
    pays->SetOptions(CountryListFactory::GetCountryList_FR());
}

void InscriptionModal::CheckStep(int step, FormCheck& check) {
    if (step == UserStep) check.Filled(user, NoUsername);
    if (step == CredentialsStep)
        check.Filled(email, NoEmail)
            .Filled(password, "Veuillez compléter votre mot de passe!")
            .Filled(passwordConfirm, "Veuillez confirmer votre mot de passe!");
    if (step == NamesStep) CheckNames(check);
    check.Birthday(birthday);
    if (step == UserStep) check.Username(user);
    if (step == CredentialsStep)
        check.Email(email).Password(password).SamePasswords(password, passwordConfirm);
}

void InscriptionModal::Register() {
    std::vector<HTTPData> fields{{"username", user->Text()}, {"password", password->Text()}};
    std::ranges::copy(Details(pays->SelectedText()), std::back_inserter(fields));
    // Its reply lost, signing in tells whether the account was made; the sign-up then goes on from there.
    const auto login = std::make_shared<HTTPResponse>();
    Http().SendHTTPRequest(
        "register", fields, this, [this](const HTTPResponse& response) { OnRegistered(response); },
        Settlement::Of(SignIn::ByLogin(this, user->Text(), password->Text(), login),
                       {SignIn::Registered, SignIn::NotRegistered, {}, [this, login] {
                            if (!parrain->Text().isEmpty())
                                Analytics::SetUserProperty("parrain", parrain->Text());
                            LogReferral();
                            Guard([&] { OnLoginReply(login->AsJson()); });
                        }}));
}

void InscriptionModal::OnRegistered(const HTTPResponse& response) {
    if (!parrain->Text().isEmpty()) Analytics::SetUserProperty("parrain", parrain->Text());
    if (const SignIn::Reply reply = SignIn::Read(response); !reply.success) {
        Busy().Hide();
        return SignIn::ShowRegistrationRefusal(reply);
    }
    Socket().Emit("api:login", {{"username", user->Text()}, {"password", password->Text()}}, this,
                  [this](const Json& reply) { OnLoginReply(reply); });
    LogReferral();
}

void InscriptionModal::OnLoginReply(const Json& json) {
    Busy().Hide();
    SignIn::Reply reply;
    Guard([&] { reply = SignIn::Reply::From(json); });
    const bool accepted = SignIn::Accept(reply);
    if (accepted) {
        ResetFields({});  // The password does not stay behind.
        Close();
        SignIn::Finish();
    }
    SignIn::ShowOutcome(reply, accepted);
}
