#pragma once

#include <QStringList>
#include <functional>
#include <optional>

class QObject;

/// Facebook login and link sharing. This base is a device without the service: every call fails.
/// A completion falls silent when its owner is destroyed.
class Facebook {
public:
    struct AccessToken {
        QString token, userId;
    };
    struct Link {
        QString contentUrl, title, description;
    };
    struct ShareResult {
        bool cancelled = false;
        QString error, rawResult;
    };
    /// Called with false when the service's interface covers the app, and with true when it is gone.
    using HideHook = std::function<void(bool isGameShown)>;
    /// Gets no token when the login was cancelled or refused.
    using LoginDone = std::function<void(const std::optional<AccessToken>&)>;
    using ShareDone = std::function<void(const ShareResult&)>;

    virtual ~Facebook() = default;
    static Facebook& Get();

    virtual bool IsInitialized() const { return false; }
    virtual void Init(const std::function<void()>& done, HideHook) { done(); }
    virtual void ActivateApp() {}
    virtual void LogIn(const QStringList& readPermissions, QObject* owner, LoginDone done);
    virtual void ShareLink(const Link& link, QObject* owner, ShareDone done);
};

/// For developer environments: the stand-in sheet decides, and always signs in the same made-up person.
class StandInFacebook : public Facebook {
public:
    bool IsInitialized() const override { return initialized; }
    void Init(const std::function<void()>& done, HideHook hook) override;
    void LogIn(const QStringList& readPermissions, QObject* owner, LoginDone done) override;
    void ShareLink(const Link& link, QObject* owner, ShareDone done) override;

private:
    void Ask(const QString& title, const QString& message, QObject* owner, std::function<void(bool)> answer);

    bool initialized = false;
    HideHook onHide = [](bool) {};
};
