#pragma once

#include "accounts/profile/AvatarCarousel.h"
#include "accounts/profile/PersonalForm.h"
#include "accounts/signup/FormCheck.h"
#include "shell/navigation/Panel.h"

/// What the two profile screens share: the personal fields, the avatar, and saving them.
class ProfileForm : public Panel {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(AvatarCarousel* avatar MEMBER avatar REQUIRED)
    Q_PROPERTY(NameForm* names MEMBER names REQUIRED)
    Q_PROPERTY(InputField* birthday MEMBER birthday REQUIRED)
    Q_PROPERTY(AddressForm* home MEMBER home REQUIRED)

public:
    void OnShow(const Datas& datas, Callback callback) override;

protected:
    virtual void Fill(const User& shown);
    void CheckAvatar(FormCheck& check) const;
    /// The request's fields from "firstname" to "avatar".
    Json PersonalFields(const QString& gender, const QString& country) const;
    /// Posts the fields. Once the server agrees, they go into the current user and `onSaved` runs.
    /// Without `genderGiven`, the profile does not count as complete.
    void Save(Json fields, bool genderGiven, std::function<void(User&)> onSaved);

    InputField* birthday = nullptr;
    AddressForm* home = nullptr;

private:
    AvatarCarousel* avatar = nullptr;
    NameForm* names = nullptr;
};
