#pragma once

#include "accounts/signin/SignIn.h"
#include "platform/widgets/InputField.h"

/// The user name and password of the three sign-in views, and the request they lead to.
class CredentialsForm : public SceneObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(InputField* user MEMBER user REQUIRED)
    Q_PROPERTY(InputField* password MEMBER password REQUIRED)

public:
    enum class Transport { Socket, Http };

    void Clear();
    /// Sends the two texts as typed. `onSignedIn` runs once the sign-in data is stored.
    void Submit(Transport transport, Action onSignedIn);

private:
    InputField *user = nullptr, *password = nullptr;
};
