#pragma once

#include "accounts/signup/RegisterForm.h"

/// Creates an account with an e-mail address and a password, on one page.
class RegisterPanel : public RegisterForm {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(InputField* password MEMBER password REQUIRED)
    Q_PROPERTY(InputField* passwordConfirm MEMBER passwordConfirm REQUIRED)

public:
    QString GetName() const override { return "Register"; }

protected:
    void CheckFields(FormCheck& check) override;
    void Register() override;

private:
    InputField *password = nullptr, *passwordConfirm = nullptr;
};

/// Opened with the Facebook token, the Facebook user id, and whether to ask for an e-mail.
class RegisterFacebookPanel : public RegisterForm {
    Q_OBJECT
    QML_ELEMENT

public:
    QString GetName() const override { return "RegisterFacebook"; }

protected:
    void ReadItems(const Datas& datas) override;
    void CheckFields(FormCheck& check) override;
    void Register() override;

private:
    QString fbToken, fbUUID;
    bool withEmail = false;
};

/// Opened with the identity token, the Apple user id, the e-mail, and whether that e-mail may be edited.
class RegisterApplePanel : public RegisterForm {
    Q_OBJECT
    QML_ELEMENT

public:
    QString GetName() const override { return "RegisterApple"; }

protected:
    void ReadItems(const Datas& datas) override;
    void CheckFields(FormCheck& check) override;
    void Register() override;

private:
    QString IdentityToken, appleUUID;
    bool withEmail = false;
};
