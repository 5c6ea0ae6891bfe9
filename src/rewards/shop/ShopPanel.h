/*
 * Declares the shop screen, whose layout supplies the widgets and calls the two invokable actions.
 */
#pragma once

#include "accounts/profile/UserHeader.h"
#include "platform/widgets/InputField.h"
#include "shell/navigation/Panel.h"

/// The banana pack, the conversion rate and the promo codes.
class ShopPanel : public Panel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(UserHeader* header MEMBER header REQUIRED)
    Q_PROPERTY(Label* convertText MEMBER convertText REQUIRED)
    Q_PROPERTY(InputField* codePromo MEMBER codePromo REQUIRED)

public:
    void OnShow(const Datas& datas, Callback callback) override;
    void OnShown(const Datas& datas) override;
    void OnHide() override;
    QString GetName() const override { return "Shop"; }

    Q_INVOKABLE void OnEnterCodePromo();
    Q_INVOKABLE void PurchaseBanana10X();

private:
    // Its signature fits the socket's `OnUserUpdate`, so updates and direct calls share one path.
    void RefreshUser(const User& user);

    // These three are null until the layout sets them, which it must, as the properties are
    // REQUIRED.
    UserHeader* header = nullptr;
    Label* convertText = nullptr;
    InputField* codePromo = nullptr;
};
