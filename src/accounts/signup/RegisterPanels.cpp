#include "accounts/signup/RegisterPanels.h"

#include "accounts/signin/SignIn.h"
#include "shell/Screens.h"

void RegisterPanel::CheckFields(FormCheck& check) {
    check.Filled(user).Filled(email).Filled(password).Filled(passwordConfirm);
    check.Username(user).Email(email).Password(password).SamePasswords(password, passwordConfirm);
}

void RegisterPanel::Register() {
    const std::vector<HTTPData> fields{{"username", user->Text()},
                                       {"password", password->Text()},
                                       {"avatar", avatar->CurrentAvatar()},
                                       {"email", email->Text()},
                                       {"parrain", parrain->Text()}};
    const auto entered = [this](const HTTPResponse& response) {
        Analytics::SetUserProperty("parrain", parrain->Text());
        Enter(response);
    };
    // Its reply lost, signing in tells whether the account was made, and enters it as the reply would have.
    const auto login = std::make_shared<HTTPResponse>();
    Http().SendHTTPRequest("register", fields, this, entered,
                           Settlement::Of(SignIn::ByLogin(this, user->Text(), password->Text(), login),
                                          {SignIn::Registered, SignIn::NotRegistered, {}, [entered, login] {
                                               entered(*login);
                                           }}));
}

void RegisterFacebookPanel::ReadItems(const Datas& datas) {
    fbToken = datas.Get<QString>(0);
    fbUUID = datas.Get<QString>(1);
    withEmail = datas.Get<bool>(2);
    email->SetActive(withEmail);
}

void RegisterFacebookPanel::CheckFields(FormCheck& check) {
    check.Filled(user);
    if (withEmail) check.Filled(email);
    check.Username(user);
    if (withEmail) check.Email(email);
}

void RegisterFacebookPanel::Register() {
    const std::vector<HTTPData> fields{
        {"username", user->Text()},   {"email", email->Text()}, {"avatar", avatar->CurrentAvatar()},
        {"parrain", parrain->Text()}, {"fbToken", fbToken},     {"fbUUID", fbUUID}};
    Http().SendHTTPRequest(
        "fbregister", fields, this, [this](const HTTPResponse& response) { EnterOutside(response); },
        SettleOutside("fblogin", {{"fbToken", fbToken}, {"fbUUID", fbUUID}}));
}

void RegisterApplePanel::ReadItems(const Datas& datas) {
    IdentityToken = datas.Get<QString>(0);
    appleUUID = datas.Get<QString>(1);
    email->SetText(datas.Get<QString>(2));
    withEmail = datas.Get<bool>(3);
    email->SetActive(withEmail);
}

void RegisterApplePanel::CheckFields(FormCheck& check) {
    check.Filled(user).Username(user);
    if (withEmail) check.Email(email);
}

void RegisterApplePanel::Register() {
    const Json body{{"username", user->Text()},          {"email", email->Text()},
                    {"avatar", avatar->CurrentAvatar()}, {"parrain", parrain->Text()},
                    {"appleToken", IdentityToken},       {"appleUUID", appleUUID}};
    Http().SendHTTPRequestAsJSON(
        "appleregister", body, this, [this](const HTTPResponse& response) { EnterOutside(response); },
        SettleOutside("applelogin",
                      {{"email", email->Text()}, {"appleToken", IdentityToken}, {"appleUUID", appleUUID}}));
}
