/*
 * Connects the dialog's buttons to the ways of signing in, and closes the dialog as each one
 * proceeds.
 */
#include "accounts/signin/ConnexionModal.h"

#include "accounts/signin/AppleManager.h"
#include "accounts/signin/FacebookSignIn.h"
#include "accounts/signup/InscriptionModal.h"
#include "shell/Screens.h"

void ConnexionModal::OnLogin() {
    form->Submit(CredentialsForm::Transport::Http, [this] {
        Close();
        SignIn::Finish();
    });
}

void ConnexionModal::OnRegister() {
    Close();
    Gui().ShowModal<InscriptionModal>();
}

void ConnexionModal::OnFacebookButton() {
    // Closing is left to the callback that the Facebook sign-in receives.
    FacebookSignIn::StartWithWizard(this, [this] { Close(); });
}

void ConnexionModal::onAppleButton() {
    AppleManager::Instance()->AppleButton();
    // Does not wait for the answer, which AppleManager handles without this dialog.
    Close();
}
