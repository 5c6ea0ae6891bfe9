/*
 * Sends the reset request for both the dialog and the screen; an unfilled user field sends
 * nothing, and only the dialog closes after a request.
 */
#include "accounts/signin/Forgot.h"

#include "accounts/signup/FormCheck.h"
#include "shell/Screens.h"

namespace {

bool RequestReset(InputField* user) {
    if (!FormCheck().Filled(user).Passed()) return false;
    Http().SendHTTPRequest("forgot", {{"user", user->Text()}});
    Toast::Show("Si le compte existe vous recevrez un email sur l'email associé au compte.");
    return true;
}

}  // namespace

void ForgotModal::OnForgot() {
    if (RequestReset(user)) Close();
}

void ForgotPanel::OnForgot() {
    RequestReset(user);
}
