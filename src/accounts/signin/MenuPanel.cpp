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
    // The player's wait: the loading screen keeps it once it takes over, and the connection notice with it.
    waiting = Busy().AwaitReply();
    handOver.Cancel();
    handOver = Loop::Get().AfterRealTime(this, ConnectionNotice::Patience, [this, pair, showing = Showing()] {
        if (Showing() != showing) return;
        // The stored pair is kept, and tried again by the loading screen, which waits for the network.
        Gui().ShowPanel<LoadingPanel>(
            LoadingPanel::SignInFirst{[pair = *pair, waiting = std::exchange(waiting, {})](
                                          const Asker& asker) { Resume(pair, asker); }});
    });
    Resume(*pair, this, [this] {
        handOver.Cancel();
        waiting.reset();
    });
}

void MenuPanel::Resume(SignIn::Pair pair, Asker asker, std::function<void()> onReply) {
    SignIn::Resume(
        pair, std::move(asker),
        [pair, onReply](bool accepted, const SignIn::Reply& reply) {
            if (onReply) onReply();
            OnResumed(pair, accepted, reply.message);
        },
        [onReply] {
            if (onReply) onReply();
            Gui().ShowPanel<LoadingPanel>();
        });
}

void MenuPanel::OnResumed(SignIn::Pair pair, bool accepted, const QString& message) {
    const bool isOwnAccount = pair == SignIn::Pair::AppToken;
    // A guest again, whose avatar leads to the sign-in.
    if (!accepted) MainManager::Instance()->SetAvatarButton(true);
    if (accepted || !isOwnAccount) Config().appConnected = accepted;
    if (accepted || isOwnAccount)
        Gui().ShowPanel<LoadingPanel>();
    else if (!qobject_cast<MenuPanel*>(Gui().currentPanel))
        Gui().ShowPanel<MenuPanel>();  // Resumed from the loading screen: the buttons serve.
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
