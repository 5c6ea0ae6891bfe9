/*
 * Brings the Facebook service up with the scene object, and turns its login result into
 * FacebookData for the caller. PerformLogin keeps the caller's callback in a member, and
 * AuthCallback later answers through it.
 */
#include "accounts/signin/FacebookManager.h"

#include "platform/services/Toast.h"

void FacebookManager::Awake() {
    if (!Register()) return;
    Facebook& service = Facebook::Get();
    service.IsInitialized() ? service.ActivateApp() : service.Init(InitCallback, OnHideApp);
}

void FacebookManager::InitCallback() {
    Facebook& service = Facebook::Get();
    service.IsInitialized() ? service.ActivateApp() : Log::Info("Failed to Initialize the Facebook SDK");
}

void FacebookManager::OnHideApp(bool isGameShown) {
    // The flag is true when the app is shown again: scale 1 lets time run, 0 stops it.
    Loop::Get().SetTimeScale(isGameShown ? 1 : 0);
}

void FacebookManager::PerformLogin(LoginCallback onResult) {
    callback = std::move(onResult);
    Facebook::Get().LogIn({"public_profile", "email"}, this,
                          [this](const auto& result) { AuthCallback(result); });
}

void FacebookManager::AuthCallback(const std::optional<Facebook::AccessToken>& result) const {
    if (result) return callback(FacebookData{result->token, result->userId});
    Toast::Show("Une erreure s'est produite lors de l'authentification");
    callback(std::nullopt);
}
