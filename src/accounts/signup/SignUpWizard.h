#pragma once

#include "accounts/profile/AvatarCarousel.h"
#include "accounts/signup/FormCheck.h"
#include "platform/json/Json.h"
#include "platform/widgets/Toggle.h"
#include "shell/navigation/PagedModal.h"

/// What the three sign-up wizards share: steps that are checked before they are left, the choice of a free
/// avatar, the referral code and the terms.
class SignUpWizard : public PagedModal {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(AvatarCarousel* avatar MEMBER avatar REQUIRED)
    Q_PROPERTY(InputField* user MEMBER user REQUIRED)
    Q_PROPERTY(InputField* email MEMBER email REQUIRED)
    Q_PROPERTY(InputField* parrain MEMBER parrain REQUIRED)
    Q_PROPERTY(Toggle* cgu MEMBER CGU REQUIRED)

public:
    void OnShow(const Datas& datas, Callback callback) override;

    Q_INVOKABLE void PageNext();
    Q_INVOKABLE void PagePrevious() { slides->PagePrevious(); }
    Q_INVOKABLE void ConfirmedInscription();

protected:
    static constexpr auto NoUsername = "Veuillez compléter votre pseudo!",
                          NoEmail = "Veuillez compléter votre e-mail!";

    /// Empties the form, and puts in what the opener knows.
    virtual void ResetFields(const Datas& datas);
    virtual void CheckStep(int step, FormCheck& check) = 0;
    /// Sends the registration, under the busy overlay.
    virtual void Register() = 0;

    /// Tells the player when the outside account gave no address.
    void WarnOfMissingEmail() const;
    void LogReferral() const;
    /// Signs in the account that an outside service's wizard has just registered. `onAccepted` runs before
    /// the configuration is saved.
    void SignInOutside(const QString& request, const Json& body, Action onAccepted);
    /// Sends an outside account's registration; `onRegistered` runs when the server agrees. Its reply lost,
    /// the sign-in that then follows, `signIn` with `signInBody`, tells whether the account was made.
    void RegisterOutside(const QString& request, const Json& body, const QString& signIn,
                         const Json& signInBody, Action onRegistered);

    AvatarCarousel* avatar = nullptr;
    InputField *user = nullptr, *email = nullptr, *parrain = nullptr;

private:
    /// Checks the fields of the step on view.
    bool OnRegister();
    void WhiteField() const;

    Toggle* CGU = nullptr;
};
