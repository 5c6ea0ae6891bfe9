/*
 * Wraps a credentials form as a screen, clearing it at each showing so that it starts empty.
 */
#pragma once

#include "accounts/signin/CredentialsForm.h"
#include "shell/navigation/Panel.h"

/// The start screen's sign-in with a JuboLark account.
class LoginPanel : public Panel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(CredentialsForm* form MEMBER form REQUIRED)

public:
    void OnShown(const Datas&) override { form->Clear(); }
    QString GetName() const override { return "Login"; }
    QStringList GetGlobalExcept() const override { return {"GlobalTopMenu"}; }

    Q_INVOKABLE void OnLogin();
    Q_INVOKABLE void OnRegister();
    Q_INVOKABLE void OnForgot();

private:
    // Comes from QML through the required property, which has to be set before the first showing.
    CredentialsForm* form = nullptr;
};
