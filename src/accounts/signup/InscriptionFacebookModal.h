#pragma once

#include "accounts/signup/DetailedWizard.h"

/// Completes the account of a new Facebook user.
/// Opened with the Facebook token, the Facebook user id, the e-mail, and whether that e-mail is settled.
class InscriptionFacebookModal : public DetailedWizard {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(InputField* pays MEMBER pays REQUIRED)

public:
    void OnShown(const Datas& datas) override;
    QString GetName() const override { return "InscriptionFacebookModal"; }

protected:
    void ResetFields(const Datas& datas) override;
    void CheckStep(int step, FormCheck& check) override;
    void Register() override;

private:
    InputField* pays = nullptr;
    QString fbToken, fbUUID;
};
