#pragma once

#include "accounts/profile/PersonalForm.h"
#include "accounts/signup/Calendar.h"
#include "accounts/signup/SignUpWizard.h"
#include "platform/widgets/Dropdown.h"
#include "shell/link/HTTPManager.h"

/// A sign-up wizard that also asks who the player is and where they live. The birthday is checked on every
/// step, so layouts put it on the first, where it can always be corrected.
class DetailedWizard : public SignUpWizard {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(NameForm* names MEMBER names REQUIRED)
    Q_PROPERTY(Dropdown* sexeInput MEMBER sexeInput REQUIRED)
    Q_PROPERTY(InputField* birthday MEMBER birthday REQUIRED)
    Q_PROPERTY(Calendar* calendar MEMBER calendar REQUIRED)
    Q_PROPERTY(AddressForm* home MEMBER home REQUIRED)

public:
    Q_INVOKABLE void ShowCalendar() { calendar->ShowPanel(); }

protected:
    void ResetFields(const Datas& datas) override;
    void CheckNames(FormCheck& check) const;
    /// The request's fields from "avatar" to "pays".
    std::vector<HTTPData> Details(const QString& country) const;

    InputField* birthday = nullptr;

private:
    NameForm* names = nullptr;
    Dropdown* sexeInput = nullptr;
    Calendar* calendar = nullptr;
    AddressForm* home = nullptr;
};
