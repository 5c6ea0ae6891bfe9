#pragma once

#include <QString>

#include "platform/loop/Event.h"
#include "platform/services/LinkRelay.h"

/// What the operating system does for the app.
class Application {
public:
    virtual ~Application() = default;
    static Application& Get();

    virtual void OpenURL(const QString& url) = 0;
    virtual void Quit() = 0;
    virtual bool HasNetwork() const = 0;

    QString version;
    /// The link that launched the app; empty when there is none.
    QString launchUrl;
    /// A link received while the app runs.
    Event<const QString&> OnDeepLink;
    Event<bool> OnFocusChanged;
};

/// The launch link is the one argument; later ones come from further launches.
class DesktopApplication : public Application, public QObject {
public:
    DesktopApplication();
    void OpenURL(const QString& url) override;
    void Quit() override;
    bool HasNetwork() const override;

private:
    LinkRelay relay;
};
