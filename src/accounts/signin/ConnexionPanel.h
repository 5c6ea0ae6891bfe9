#pragma once

#include "accounts/signin/CredentialsForm.h"
#include "shell/navigation/Panel.h"

/// The sign-in screen that the app opens whenever an action needs a signed-in user.
class ConnexionPanel : public Panel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(CredentialsForm* form MEMBER form REQUIRED)

public:
    void OnShown(const Datas&) override { form->Clear(); }
    QString GetName() const override { return "Connexion"; }

    Q_INVOKABLE void OnLogin();
    Q_INVOKABLE void OnRegister();
    Q_INVOKABLE void OnFacebookButton();
    Q_INVOKABLE void onAppleButton();
    Q_INVOKABLE void OnBack();

private:
    CredentialsForm* form = nullptr;
};
