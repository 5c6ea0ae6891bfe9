#pragma once

#include <QString>

#include "platform/loop/Event.h"

/// Sign in with Apple. This base is a device without the service: every attempt ends in `OnError`.
class AppleSignIn {
public:
    struct UserInfo {
        QString userId, email, displayName, idToken;
    };
    struct Answer {
        UserInfo userInfo;
        /// Empty unless the sign-in failed.
        QString error;
    };

    virtual ~AppleSignIn() = default;
    static AppleSignIn& Get();

    virtual void Login();

    Event<const Answer&> OnLogin, OnError;
};

/// For developer environments: the stand-in sheet decides, and always signs in the same made-up person.
class StandInAppleSignIn : public AppleSignIn {
public:
    void Login() override;
};
