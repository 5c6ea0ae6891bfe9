/*
 * Declares the screen of bought products, a list rebuilt from the server's reply at each opening.
 */
#pragma once

#include "platform/widgets/ListContainer.h"
#include "shell/navigation/Panel.h"

/// The products the user has bought, each with its code.
class ShoppingPanel : public Panel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(ListContainer* productContainer MEMBER productContainer REQUIRED)
    Q_PROPERTY(QQmlComponent* productTemplate MEMBER productTemplate REQUIRED)
    Q_PROPERTY(SceneObject* noProduct MEMBER noProduct REQUIRED)

public:
    // `callback` is called from the reply's handler, not before this returns from sending the
    // request.
    void OnShow(const Datas& datas, Callback callback) override;
    QString GetName() const override { return "Shopping"; }

private:
    ListContainer* productContainer = nullptr;
    QQmlComponent* productTemplate = nullptr;
    // Active only when the reply lists no product.
    SceneObject* noProduct = nullptr;
};
