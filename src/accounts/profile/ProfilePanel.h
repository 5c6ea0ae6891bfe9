#pragma once

#include "accounts/profile/ProfileForm.h"
#include "platform/widgets/Toggle.h"

/// The user's account: its counters, its password, the personal data, and what is still to be confirmed.
class ProfilePanel : public ProfileForm {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Label* user MEMBER user REQUIRED)
    Q_PROPERTY(Label* email MEMBER email REQUIRED)
    Q_PROPERTY(InputField* password MEMBER password REQUIRED)
    Q_PROPERTY(InputField* passwordConfirm MEMBER passwordConfirm REQUIRED)
    Q_PROPERTY(InputField* country MEMBER country REQUIRED)
    /// Its toggles are named after the genders they stand for.
    Q_PROPERTY(ToggleGroup* gender MEMBER gender REQUIRED)
    /// Holds a label named after each duel and contest counter.
    Q_PROPERTY(SceneObject* counters MEMBER counters REQUIRED)
    Q_PROPERTY(Graphic* notConfirmed MEMBER notConfirmed REQUIRED)
    Q_PROPERTY(Label* noticeText MEMBER noticeText REQUIRED)
    Q_PROPERTY(SceneObject* sendButton MEMBER sendButton REQUIRED)

public:
    void OnShown(const Datas& datas) override;
    void OnHide() override;
    QString GetName() const override { return "Profile"; }

    Q_INVOKABLE void OnSave();
    Q_INVOKABLE void OnSendConfirmation() { RequestConfirmation({}); }

protected:
    void Fill(const User& shown) override;

private:
    void FillCounters(const User& shown) const;
    /// Draws the notice.
    void OnUserUpdate(const User& usr);
    void RequestConfirmation(Action onSent);

    Label *user = nullptr, *email = nullptr, *noticeText = nullptr;
    InputField *password = nullptr, *passwordConfirm = nullptr, *country = nullptr;
    ToggleGroup* gender = nullptr;
    SceneObject *counters = nullptr, *sendButton = nullptr;
    Graphic* notConfirmed = nullptr;
};
