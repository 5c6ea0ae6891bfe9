#include "accounts/signin/ConnexionModal.h"

#include "shell/Screens.h"

void ConnexionModal::OnLogin() {
    form->Submit(CredentialsForm::Transport::Http, [this] {
        Close();
        SignIn::Finish();
    });
}

void ConnexionModal::OnRegister() {
    Close();
    Gui().ShowModal("InscriptionModal");
}
