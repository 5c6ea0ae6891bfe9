#pragma once

#include "platform/services/Facebook.h"
#include "shell/util/Singleton.h"

/// The result of a Facebook login.
struct FacebookData {
    QString token, uuid;
};

/// Starts the Facebook service with the app, and runs its login.
class FacebookManager : public SceneObject, public Singleton<FacebookManager> {
    Q_OBJECT
    QML_ELEMENT

public:
    using LoginCallback = std::function<void(const std::optional<FacebookData>&)>;

    /// A login that is cancelled or refused is toasted here, and gives nothing.
    void PerformLogin(LoginCallback onResult);

protected:
    void Awake() override;

private:
    static void InitCallback();
    static void OnHideApp(bool isGameShown);
    void AuthCallback(const std::optional<Facebook::AccessToken>& result) const;

    LoginCallback callback;
};
