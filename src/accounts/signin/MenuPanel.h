#pragma once

#include "accounts/signin/SignIn.h"
#include "shell/navigation/ConnectionNotice.h"
#include "shell/navigation/Panel.h"

/// The start screen. Each showing tries once to sign the user in again; its buttons serve when that fails.
/// When the server has not answered within the connection notice's patience, as on a start with no network,
/// the loading screen takes over the wait, and signs the user in again once the network is back.
class MenuPanel : public Panel {
    Q_OBJECT
    QML_ELEMENT

public:
    void OnShown(const Datas& datas) override;
    QString GetName() const override { return "Menu"; }
    QStringList GetGlobalExcept() const override { return {"GlobalTopMenu"}; }

    Q_INVOKABLE void OnJuboButton();
    Q_INVOKABLE void OnFacebookButton();
    Q_INVOKABLE void onAppleButton();

private:
    /// Signs in again with `pair`, for `asker`; the reply leads on as at the start.
    static void Resume(SignIn::Pair pair, Asker asker, std::function<void()> onReply = {});
    static void OnResumed(SignIn::Pair pair, bool accepted, const QString& message);

    Timer handOver;
    ConnectionNotice::Wait waiting;
};
