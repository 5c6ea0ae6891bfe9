#include "accounts/signin/MenuPanel.h"

#include "accounts/signin/AppleManager.h"
#include "accounts/signin/FacebookSignIn.h"
#include "accounts/signin/LoginPanel.h"
#include "accounts/signup/RegisterPanels.h"
#include "shell/MainManager.h"
#include "shell/Screens.h"
#include "shell/loading/LoadingPanel.h"

void MenuPanel::OnShown(const Datas&) {
    MainManager::Instance()->SetState(AppState::Connecting);
    Config().EnsureAppUUID();

    const auto pair = SignIn::FirstStoredPair();
    if (!pair) return Gui().ShowPanel<LoadingPanel>();
    Busy().Show("Connexion automatique en cours...");
    SignIn::Resume(
        *pair, this,
        [this, pair](bool accepted, const SignIn::Reply& reply) {
            OnResumed(*pair, accepted, reply.message);
        },
        [] { Gui().ShowPanel<LoadingPanel>(); });
}

void MenuPanel::OnResumed(SignIn::Pair pair, bool accepted, const QString& message) {
    const bool isOwnAccount = pair == SignIn::Pair::AppToken;
    // A guest again, whose avatar leads to the sign-in.
    if (!accepted) MainManager::Instance()->SetAvatarButton(true);
    if (accepted || !isOwnAccount) Config().appConnected = accepted;
    if (accepted || isOwnAccount) Gui().ShowPanel<LoadingPanel>();
    if (accepted) Analytics::LogLogin();
    SignIn::ShowBanOrMaintenance(message);
}

void MenuPanel::OnJuboButton() {
    Gui().ShowPanel<LoginPanel>();
}

void MenuPanel::OnFacebookButton() {
    const auto openSignUp = [](const FacebookSignIn::Newcomer& newcomer) {
        Gui().ShowPanel<RegisterFacebookPanel>(newcomer.account.token, newcomer.account.uuid,
                                               newcomer.withEmail);
    };
    FacebookSignIn::Start(this, openSignUp, [] { Gui().ShowPanel<LoadingPanel>(); });
}

void MenuPanel::onAppleButton() {
    AppleManager::Instance()->AppleButton();
}
