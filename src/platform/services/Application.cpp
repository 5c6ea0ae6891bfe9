/*
 * Gives the app its system services through Qt, and turns Qt's state changes and the relay's links
 * into the app's own events. The Qt application must exist, with its version set, before the
 * constructor runs.
 */
#include "platform/services/Application.h"

#include <QDesktopServices>
#include <QGuiApplication>
#include <QNetworkInterface>
#include <QUrl>
#include <QWindow>
#include <algorithm>

#include "platform/services/Services.h"

Application& Application::Get() {
    return Services::Get<Application>();
}

DesktopApplication::DesktopApplication() {
    version = QCoreApplication::applicationVersion();
    // Argument 0 is the program; value(1) gives an empty string when there is no second one.
    launchUrl = QCoreApplication::arguments().value(1);
    relay.OnLink.Subscribe(this, [this](const QString& link) {
        for (QWindow* window : QGuiApplication::topLevelWindows()) window->requestActivate();
        OnDeepLink.Raise(link);
    });
    connect(qGuiApp, &QGuiApplication::applicationStateChanged, this,
            [this](Qt::ApplicationState state) { OnFocusChanged.Raise(state == Qt::ApplicationActive); });
}

void DesktopApplication::OpenURL(const QString& url) {
    if (!QDesktopServices::openUrl(QUrl(url))) Log::Error("Nothing could open " + url);
}

void DesktopApplication::Quit() {
    QCoreApplication::quit();
}

bool DesktopApplication::HasNetwork() const {
    // Loopback is left out because it runs even offline. A true result means that an interface is
    // up, not that the internet answers.
    return std::ranges::any_of(QNetworkInterface::allInterfaces(), [](const QNetworkInterface& interface) {
        const auto flags = interface.flags();
        return flags.testFlag(QNetworkInterface::IsRunning) && !flags.testFlag(QNetworkInterface::IsLoopBack);
    });
}
