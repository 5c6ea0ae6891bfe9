/*
 * Chains two logins, first Facebook's and then the server's "fblogin", and sorts the reply into
 * newcomer, signed in or refused. StartWithWizard builds on Start by giving it the sign-up wizard
 * and the closing steps.
 */
#include "accounts/signin/FacebookSignIn.h"

#include "accounts/signin/SignIn.h"
#include "accounts/signup/InscriptionFacebookModal.h"
#include "shell/Screens.h"
#include "shell/config/DataManager.h"

void FacebookSignIn::Start(QObject* owner, std::function<void(const Newcomer&)> onNewcomer,
                           Action onSignedIn) {
    const auto onReply = [onNewcomer, onSignedIn](const FacebookData& account, const SignIn::Reply& reply) {
        Busy().Hide();
        // Asked before AcceptOutside, because this reply is a success whose data holds no token
        // and id: AcceptOutside would store nothing and toast it as an error.
        if (const auto withEmail = SignIn::AsksToRegister(reply))
            return onNewcomer({account, reply.message, *withEmail});
        if (!SignIn::AcceptOutside(reply)) return;
        Analytics::LogLogin();
        onSignedIn();
    };
    FacebookManager::Instance()->PerformLogin([owner, onReply](const std::optional<FacebookData>& account) {
        if (!account) return;
        // Set as soon as Facebook agrees, whatever the server says next. SignIn::FirstStoredPair
        // looks at these two fields before the other pairs.
        Config().fbToken = account->token;
        Config().fbUUID = account->uuid;
        Busy().Show("Chargement en cours...");
        Http().SendHTTPRequestAsJSON(
            "fblogin", {{"fbToken", account->token}, {"fbUUID", account->uuid}}, owner,
            [account, onReply](const HTTPResponse& response) { onReply(*account, SignIn::Read(response)); });
    });
}

void FacebookSignIn::StartWithWizard(QObject* owner, Action leave) {
    const auto openWizard = [leave](const Newcomer& newcomer) {
        leave();
        Gui().ShowModal<InscriptionFacebookModal>(newcomer.account.token, newcomer.account.uuid,
                                                  newcomer.email, newcomer.withEmail);
    };
    Start(owner, openWizard, [leave] {
        DataManager::Instance()->Save();
        leave();
        SignIn::Finish();
    });
}
