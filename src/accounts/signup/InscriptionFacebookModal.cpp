#include "accounts/signup/InscriptionFacebookModal.h"

#include "accounts/signup/FieldRules.h"
#include "shell/Screens.h"

namespace {
enum Step { UserStep, NamesStep };
}

void InscriptionFacebookModal::ResetFields(const Datas& datas) {
    DetailedWizard::ResetFields(datas);
    fbToken = datas.Get<QString>(0);
    fbUUID = datas.Get<QString>(1);
    email->SetText(datas.Get<QString>(2));
    const bool withEmail = datas.Get<bool>(3);
    email->SetActive(!withEmail || !FieldRules::IsEmail(email->Text()));
}

void InscriptionFacebookModal::OnShown(const Datas& datas) {
    DetailedWizard::OnShown(datas);
    WarnOfMissingEmail();
}

void InscriptionFacebookModal::CheckStep(int step, FormCheck& check) {
    if (step == UserStep) check.Filled(user, NoUsername).Filled(email, NoEmail);
    if (step == NamesStep) CheckNames(check);
    check.Birthday(birthday);
    if (step == UserStep) check.Username(user).Email(email);
}

void InscriptionFacebookModal::Register() {
    const Json pair{{"fbToken", fbToken}, {"fbUUID", fbUUID}};
    Json body{{"username", user->Text()}};
    for (const auto& [key, value] : Details(pays->Text())) body[key.toStdString()] = value;
    body.update(pair);
    RegisterOutside("fbregister", body, "fblogin", pair, [this, pair] {
        Busy().Show({});
        SignInOutside("fblogin", pair, Analytics::LogLogin);
    });
}
