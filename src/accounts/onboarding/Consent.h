#pragma once

#include "platform/widgets/Toggle.h"
#include "shell/navigation/Panel.h"

/// Records on the device that the user accepts the app's terms, then starts the tutorial.
class AcceptModal : public Modal {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Toggle* toggle MEMBER toggle REQUIRED)

public:
    void OnShown(const Datas&) override { toggle->SetOn(false); }
    QString GetName() const override { return "AcceptModal"; }
    Q_INVOKABLE void OnAccept();

private:
    Toggle* toggle = nullptr;
};

/// Stands in front of a partner space that the signed-in user has not joined yet.
class CGUPanel : public Panel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Image* logo MEMBER logo REQUIRED)
    Q_PROPERTY(Image* background MEMBER background REQUIRED)

public:
    void OnShown(const Datas& datas) override;
    QString GetName() const override { return "CGU"; }
    Q_INVOKABLE void showPrivacy();

private:
    Image *logo = nullptr, *background = nullptr;
};

/// The current space's terms; accepting them joins the space.
class PrivacyModal : public Modal {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Label* privacy MEMBER privacy REQUIRED)
    Q_PROPERTY(Label* namespacename MEMBER namespacename REQUIRED)
    Q_PROPERTY(Toggle* cguAccept MEMBER CGUAccept REQUIRED)

public:
    void OnShow(const Datas& datas, Callback callback) override;
    QString GetName() const override { return "PrivacyModal"; }
    Q_INVOKABLE void OnAccept();
    Q_INVOKABLE void OnBack() { Close(); }

private:
    Label *privacy = nullptr, *namespacename = nullptr;
    Toggle* CGUAccept = nullptr;
};
