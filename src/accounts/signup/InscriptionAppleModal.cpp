#include "accounts/signup/InscriptionAppleModal.h"

#include "accounts/signup/FieldRules.h"
#include "shell/Screens.h"

void InscriptionAppleModal::ResetFields(const Datas& datas) {
    SignUpWizard::ResetFields(datas);
    IdentityToken = datas.Get<QString>(0);
    appleUUID = datas.Get<QString>(1);
    const QString& userEmail = datas.Get<QString>(2);
    if (!userEmail.trimmed().isEmpty()) email->SetText(userEmail);
    emailGiven = FieldRules::IsEmail(userEmail);  // One that the form refuses must stay editable.
    emit emailGivenChanged();
    SplitName(datas.Get<QString>(3));
}

void InscriptionAppleModal::SplitName(const QString& fullName) {
    QStringList pieces = fullName.split(' ');
    UserLastName = pieces.size() > 1 ? pieces.takeLast() : QString();
    UserFirstName.clear();
    for (const QString& piece : pieces) UserFirstName += UserFirstName.isEmpty() ? piece : ' ' + piece;
}

void InscriptionAppleModal::OnShown(const Datas& datas) {
    SignUpWizard::OnShown(datas);
    WarnOfMissingEmail();
}

void InscriptionAppleModal::CheckStep(int step, FormCheck& check) {
    if (step == 0) check.Filled(user, NoUsername).Filled(email, NoEmail).Username(user).Email(email);
}

void InscriptionAppleModal::Register() {
    const Json body{{"username", user->Text()},    {"avatar", avatar->CurrentAvatar()},
                    {"email", email->Text()},      {"parrain", parrain->Text()},
                    {"name", UserLastName},        {"firstName", UserFirstName},
                    {"appleToken", IdentityToken}, {"appleUUID", appleUUID}};
    const Json signIn{{"email", email->Text()}, {"appleToken", IdentityToken}, {"appleUUID", appleUUID}};
    RegisterOutside("appleregister", body, "applelogin", signIn, [this, signIn] {
        SignInOutside("applelogin", signIn, [this] {
            Config().appleToken = IdentityToken;
            Config().appleUUID = appleUUID;
        });
    });
}
