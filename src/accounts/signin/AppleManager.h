#pragma once

#include "platform/services/AppleSignIn.h"
#include "shell/util/Singleton.h"

/// Runs Sign in with Apple, up to the loading screen or the sign-up wizard.
class AppleManager : public SceneObject, public Singleton<AppleManager> {
    Q_OBJECT
    QML_ELEMENT

public:
    void AppleButton() { AppleSignIn::Get().Login(); }

protected:
    void Awake() override;

private:
    void OnLogin(const AppleSignIn::Answer& args);
    void OnError(const AppleSignIn::Answer& args);
};
