#include "accounts/signin/ConnexionPanel.h"

#include "shell/Screens.h"

void ConnexionPanel::OnLogin() {
    form->Submit(CredentialsForm::Transport::Socket, SignIn::Finish);
}

void ConnexionPanel::OnRegister() {
    Gui().ShowModal("InscriptionModal");
}

void ConnexionPanel::OnBack() {
    Gui().ShowHome();
}
