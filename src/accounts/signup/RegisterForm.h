#pragma once

#include "accounts/profile/AvatarCarousel.h"
#include "accounts/signup/FormCheck.h"
#include "platform/net/HttpTransport.h"
#include "shell/link/UserRefresh.h"
#include "shell/navigation/Panel.h"

/// What the three single-page sign-up screens share.
class RegisterForm : public Panel {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(AvatarCarousel* avatar MEMBER avatar REQUIRED)
    Q_PROPERTY(InputField* user MEMBER user REQUIRED)
    Q_PROPERTY(InputField* email MEMBER email REQUIRED)
    Q_PROPERTY(InputField* parrain MEMBER parrain REQUIRED)

public:
    void OnShow(const Datas& datas, Callback callback) override;
    QStringList GetGlobalExcept() const override { return {"GlobalTopMenu"}; }

    Q_INVOKABLE void OnRegister();

protected:
    /// Takes what the opener knows, once the form is empty.
    virtual void ReadItems(const Datas&) {}
    virtual void CheckFields(FormCheck& check) = 0;
    /// Sends the registration, under the busy overlay.
    virtual void Register() = 0;

    /// Stores the new account's sign-in data and loads it, giving the server's message; or shows the refusal.
    std::optional<QString> Enter(const HTTPResponse& response);
    /// `Enter` for a Facebook or Apple account, which counts as a login.
    void EnterOutside(const HTTPResponse& response);
    /// Ends an outside account's sign-up whose reply was lost: the sign-in `signIn`, with `body`, tells
    /// whether the account was made, and enters it as the sign-up's reply would have.
    UserRefresh::Settle SettleOutside(const QString& signIn, const Json& body);

    AvatarCarousel* avatar = nullptr;
    InputField *user = nullptr, *email = nullptr, *parrain = nullptr;

private:
    void ResetFields() const;
};
