#pragma once

#include "accounts/signin/SignIn.h"
#include "shell/navigation/Panel.h"

/// The start screen. Each showing tries once to sign the user in again; its buttons serve when that fails.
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
    void OnResumed(SignIn::Pair pair, bool accepted, const QString& message);
};
