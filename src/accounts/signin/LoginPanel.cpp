/*
 * Submits the credentials form with the loading screen as its follow-up, and opens the sign-up or
 * password-reset screen on request.
 */
#include "accounts/signin/LoginPanel.h"

#include "accounts/signin/Forgot.h"
#include "accounts/signup/RegisterPanels.h"
#include "shell/Screens.h"
#include "shell/loading/LoadingPanel.h"

void LoginPanel::OnLogin() {
    form->Submit(CredentialsForm::Transport::Http, [] { Gui().ShowPanel<LoadingPanel>(); });
}

void LoginPanel::OnRegister() {
    Gui().ShowPanel<RegisterPanel>();
}

void LoginPanel::OnForgot() {
    Gui().ShowPanel<ForgotPanel>();
}
