#pragma once

#include "accounts/signup/SignUpWizard.h"

/// Completes the account of a new Apple user.
/// Opened with the identity token, the Apple user id, the e-mail and the display name.
class InscriptionAppleModal : public SignUpWizard {
    Q_OBJECT
    QML_ELEMENT
    /// Apple gave the e-mail, which then cannot be edited.
    Q_PROPERTY(bool emailGiven MEMBER emailGiven NOTIFY emailGivenChanged)

public:
    void OnShown(const Datas& datas) override;
    QString GetName() const override { return "InscriptionAppleModal"; }

signals:
    void emailGivenChanged();

protected:
    void ResetFields(const Datas& datas) override;
    void CheckStep(int step, FormCheck& check) override;
    void Register() override;

private:
    void SplitName(const QString& fullName);

    QString IdentityToken, appleUUID, UserFirstName, UserLastName;
    bool emailGiven = false;
};
