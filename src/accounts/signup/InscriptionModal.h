#pragma once

#include "accounts/signup/DetailedWizard.h"

/// Creates an account with an e-mail address and a password, step by step, then signs it in.
class InscriptionModal : public DetailedWizard {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(InputField* password MEMBER password REQUIRED)
    Q_PROPERTY(InputField* passwordConfirm MEMBER passwordConfirm REQUIRED)
    Q_PROPERTY(Dropdown* pays MEMBER pays REQUIRED)

public:
    QString GetName() const override { return "InscriptionModal"; }

protected:
    void ResetFields(const Datas& datas) override;
    void CheckStep(int step, FormCheck& check) override;
    void Register() override;

private:
    void PopulateCountryDropDown() const;
    void OnRegistered(const HTTPResponse& response);
    void OnLoginReply(const Json& json);

    InputField *password = nullptr, *passwordConfirm = nullptr;
    Dropdown* pays = nullptr;
};
