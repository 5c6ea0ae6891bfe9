#pragma once

#include "platform/widgets/ListContainer.h"
#include "rewards/shop/Products.h"
#include "shell/link/InFlight.h"
#include "shell/link/Settlement.h"
#include "shell/navigation/Panel.h"

/// One product, with the bananas that would be left, and the button that buys it.
class ProductModal : public Modal {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Label* remainingBtn MEMBER remainingBtn REQUIRED)
    Q_PROPERTY(Button* buyButton MEMBER buyButton REQUIRED)
    Q_PROPERTY(ListContainer* productContainer MEMBER productContainer REQUIRED)
    Q_PROPERTY(QQmlComponent* productTemplate MEMBER productTemplate REQUIRED)

public:
    void OnShown(const Datas& datas) override;
    QString GetName() const override { return "ProductModal"; }

    Q_INVOKABLE void OnBuy();
    Q_INVOKABLE void OnBack() { Close(); }

private:
    /// The parameters of an analytics event about the product, each prefixed with the event's name.
    Json Describe(const std::string& event, const std::string& spaceIdKey) const;
    void ShowRemaining();
    void ShowProduct();
    /// After a purchase whose reply was lost: asks the server for the player's products and the space's
    /// stock, shows the stock, and rules whether it was made.
    void JudgeUnknownPurchase(qint64 bananasBefore, const QString& space, std::function<void(Verdict)> rule);

    Label* remainingBtn = nullptr;
    Button* buyButton = nullptr;
    ListContainer* productContainer = nullptr;
    QQmlComponent* productTemplate = nullptr;
    Products product;
    /// A purchase, whichever product it was for: the button stays locked until it is answered.
    InFlight purchase;
};
