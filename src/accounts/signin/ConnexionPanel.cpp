/*
 * Connects the sign-in screen's buttons to the same services as the dialog, but signs in over the
 * socket.
 */
#include "accounts/signin/ConnexionPanel.h"

#include "accounts/signin/AppleManager.h"
#include "accounts/signin/FacebookSignIn.h"
#include "accounts/signup/InscriptionModal.h"
#include "shell/Screens.h"

void ConnexionPanel::OnLogin() {
    // Finish is passed as it is: unlike the dialog, this panel has nothing to close first.
    form->Submit(CredentialsForm::Transport::Socket, SignIn::Finish);
}

void ConnexionPanel::OnRegister() {
    Gui().ShowModal<InscriptionModal>();
}

void ConnexionPanel::OnBack() {
    Gui().ShowHome();
}

void ConnexionPanel::OnFacebookButton() {
    FacebookSignIn::StartWithWizard(this);
}

void ConnexionPanel::onAppleButton() {
    AppleManager::Instance()->AppleButton();
}
