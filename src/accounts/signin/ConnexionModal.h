/*
 * Declares the sign-in dialog, which leaves the fields and the request to its form and adds the
 * closing. The form is cleared at each showing, so no typed password reappears.
 */
#pragma once

#include "accounts/signin/CredentialsForm.h"
#include "shell/navigation/Panel.h"

/// The sign-in screen as a dialog.
class ConnexionModal : public Modal {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(CredentialsForm* form MEMBER form REQUIRED)

public:
    void OnShown(const Datas&) override { form->Clear(); }
    QString GetName() const override { return "ConnexionModal"; }

    Q_INVOKABLE void OnLogin();
    Q_INVOKABLE void OnRegister();
    Q_INVOKABLE void OnFacebookButton();
    Q_INVOKABLE void onAppleButton();
    Q_INVOKABLE void OnBack() { Close(); }

private:
    CredentialsForm* form = nullptr;
};
