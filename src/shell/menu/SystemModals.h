/*
 * Small modals whose buttons quit, step back or close. Both sign-out modals share one way back,
 * which sets the avatar button before closing.
 */
#pragma once

#include "shell/navigation/Panel.h"

/// Asks before quitting the app.
class AppQuitModal : public Modal {
    Q_OBJECT
    QML_ELEMENT

public:
    QString GetName() const override { return "AppQuitModal"; }
    Q_INVOKABLE void OnStay() { Close(); }
    Q_INVOKABLE void OnLeave();
};

/// Asks before going back to a clean start.
class SignOutModal : public Modal {
    Q_OBJECT
    QML_ANONYMOUS

public:
    Q_INVOKABLE void OnBack();
};

// Differs from `DisconnectModal` here only in its name, which ends in "Modal" as
// `GuiManager::Open` needs to tell it from a panel.
class ReinitModal : public SignOutModal {
    Q_OBJECT
    QML_ELEMENT

public:
    QString GetName() const override { return "ReinitModal"; }
};

class DisconnectModal : public SignOutModal {
    Q_OBJECT
    QML_ELEMENT

public:
    QString GetName() const override { return "DisconnectModal"; }
};

/// The whole text of a notification.
class MessageModal : public Modal {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Label* messageText MEMBER messageText REQUIRED)

public:
    void OnShow(const Datas& datas, Callback callback) override;
    QString GetName() const override { return "MessageModal"; }
    Q_INVOKABLE void OnQuit() { Close(); }

private:
    // Null until QML sets the required property, which must come before `OnShow`.
    Label* messageText = nullptr;
};
