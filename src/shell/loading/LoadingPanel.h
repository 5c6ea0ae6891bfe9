#pragma once

#include "platform/net/HttpTransport.h"
#include "platform/widgets/FillBar.h"
#include "shell/link/Asker.h"
#include "shell/navigation/Panel.h"

/// Refreshes the configuration from the server, package by package, then shows the hub. A run that the
/// server never answers starts again by itself, and while the server has left the app unanswered for the
/// connection notice's patience the waiting text says that the app waits for the network.
class LoadingPanel : public Panel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(FillBar* loadingBar MEMBER loadingBar REQUIRED)
    Q_PROPERTY(Label* loadingText MEMBER loadingText REQUIRED)
    Q_PROPERTY(Image* applicationHeader MEMBER applicationHeader REQUIRED)

public:
    /// A run that first signs the player in again, as a start whose sign-in the network kept from its reply:
    /// `send` sends that request for the run's asker, and its reply leads on as at the start.
    struct SignInFirst {
        std::function<void(const Asker& asker)> send;
    };
    static constexpr auto AwaitingNetwork = "En attente du réseau...";

    /// Its data may hold a `SignInFirst`.
    void OnShown(const Datas& datas) override;
    /// A run ends with its screen: what it still awaits falls silent, and it never shows the hub.
    void OnHide() override;
    QString GetName() const override { return "Loading"; }
    QStringList GetGlobalExcept() const override { return {"GlobalTopMenu"}; }

private:
    class Run;
    void StartRun();
    Asker RunAsker();
    void OnLoadingReply(const HTTPResponse& response);
    Routine AwaitPackages(int numberToLoad);
    void Complete();
    Routine RotateTexts();
    /// Shows a waiting text, or the network's when the server is silent.
    void ShowWaitingText();
    bool IsAwaitingNetwork() const;

    FillBar* loadingBar = nullptr;
    Label* loadingText = nullptr;
    Image* applicationHeader = nullptr;
    Run* run = nullptr;
    SignInFirst signInFirst;
    bool showsNetwork = false;
};
