#pragma once

#include "platform/net/HttpTransport.h"
#include "platform/widgets/FillBar.h"
#include "shell/link/Asker.h"
#include "shell/navigation/Panel.h"

/// Refreshes the configuration from the server, package by package, then shows the hub.
class LoadingPanel : public Panel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(FillBar* loadingBar MEMBER loadingBar REQUIRED)
    Q_PROPERTY(Label* loadingText MEMBER loadingText REQUIRED)
    Q_PROPERTY(Image* applicationHeader MEMBER applicationHeader REQUIRED)

public:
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

    FillBar* loadingBar = nullptr;
    Label* loadingText = nullptr;
    Image* applicationHeader = nullptr;
    Run* run = nullptr;
};
