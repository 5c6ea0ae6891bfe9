#pragma once

#include "accounts/profile/ProfileForm.h"
#include "platform/widgets/Dropdown.h"

/// Edits the user's personal and delivery data, and the avatar.
class EditProfilePanel : public ProfileForm {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Dropdown* country MEMBER country REQUIRED)
    Q_PROPERTY(Dropdown* sexeInput MEMBER sexeInput REQUIRED)

public:
    QString GetName() const override { return "EditProfile"; }

    Q_INVOKABLE void OnChangeSex() { sexe = sexeInput->SelectedText(); }
    Q_INVOKABLE void onEdit();

protected:
    void Fill(const User& shown) override;

private:
    Dropdown *country = nullptr, *sexeInput = nullptr;
    /// The gender last chosen on this screen.
    QString sexe;
};
