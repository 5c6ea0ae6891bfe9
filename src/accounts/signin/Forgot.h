#pragma once

#include "platform/widgets/InputField.h"
#include "shell/navigation/Panel.h"

/// Asks the server for a password-reset e-mail. The notice is the same whether the account exists or not.
class ForgotModal : public Modal {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(InputField* user MEMBER user REQUIRED)

public:
    void OnShown(const Datas&) override { user->SetText({}); }
    QString GetName() const override { return "ForgotModal"; }

    Q_INVOKABLE void OnForgot();
    Q_INVOKABLE void OnBack() { Close(); }

private:
    InputField* user = nullptr;
};

/// `ForgotModal` as a screen, for the own-account login.
class ForgotPanel : public Panel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(InputField* user MEMBER user REQUIRED)

public:
    void OnShown(const Datas&) override { user->SetText({}); }
    QString GetName() const override { return "Forgot"; }
    QStringList GetGlobalExcept() const override { return {"GlobalTopMenu"}; }

    Q_INVOKABLE void OnForgot();

private:
    InputField* user = nullptr;
};
