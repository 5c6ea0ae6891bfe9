/*
 * Takes an Apple sign-in from the platform's answer to the app's own server. Awake subscribes to
 * both events, OnLogin sends the identity, and OnReply opens the sign-up dialog, stops at a
 * refusal, or stores the identity and finishes.
 */
#include "accounts/signin/AppleManager.h"

#include "accounts/signin/SignIn.h"
#include "accounts/signup/InscriptionAppleModal.h"
#include "shell/Screens.h"

namespace {

void OnReply(const AppleSignIn::UserInfo& user, const SignIn::Reply& reply) {
    Busy().Hide();
    // Tested first, so a reply that asks for registration opens the dialog and never reaches
    // AcceptOutside.
    if (const auto withEmail = SignIn::AsksToRegister(reply))
        return Gui().ShowModal<InscriptionAppleModal>(user.idToken, user.userId, user.email, user.displayName,
                                                      *withEmail);
    if (!SignIn::AcceptOutside(reply)) return;
    // Stored only after acceptance, so a refused sign-in leaves the earlier pair in place.
    Config().appleToken = user.idToken;
    Config().appleUUID = user.userId;
    SignIn::Finish();
}

}  // namespace

void AppleManager::Awake() {
    // An object that fails to register does not subscribe; otherwise one login would be sent
    // twice.
    if (!Register()) return;
    AppleSignIn::Get().OnLogin.Subscribe(this, &AppleManager::OnLogin);
    AppleSignIn::Get().OnError.Subscribe(this, &AppleManager::OnError);
}

void AppleManager::OnLogin(const AppleSignIn::Answer& args) {
    if (!args.error.isEmpty()) return OnError(args);
    const AppleSignIn::UserInfo& user = args.userInfo;
    // The callback below copies `user`, since `args` is only a reference and the reply comes
    // later.
    Http().SendHTTPRequestAsJSON(
        "applelogin", {{"email", user.email}, {"appleToken", user.idToken}, {"appleUUID", user.userId}}, this,
        [user](const HTTPResponse& response) { OnReply(user, SignIn::Read(response)); });
}

void AppleManager::OnError(const AppleSignIn::Answer&) {
    Toast::Show(SignIn::AuthenticationFailed);
}
