#include "rewards/shop/ProductModal.h"

#include "shell/Screens.h"
#include "shell/analytics/UserActivationEvent.h"

void ProductModal::OnShown(const Datas& datas) {
    product = datas.Get<Products>(0);
    productContainer->Clear();
    product.SpawnInParent(productContainer, productTemplate)->SetInteractable(false);
    buyButton->SetInteractable(!purchase.IsHeld());
    ShowRemaining();
    Socket().OnUserUpdate.Subscribe(this, [this](const User&) { ShowRemaining(); });
    Analytics::LogEvent("product_viewed", Describe("product_viewed", "namespace_ID"));
}

void ProductModal::ShowRemaining() {
    const qint64 remaining = qint64(Config().RequireUser().bananas) - product.price.toInt();
    remainingBtn->SetText(QString::number(std::max<qint64>(remaining, 0)) + " <sprite index=[0]>");
}

void ProductModal::OnBuy() {
    if (purchase.IsHeld()) return;  // A second tap would buy twice.
    const auto unlock = purchase.Hold(buyButton);
    const auto onReply = [this, unlock,
                          bought = Describe("product_bought", "namespace_id")](const Json& reply) {
        const auto result = RequestResult<None>::From(reply);
        Toast::Show(result.message);
        if (!result.success) return;
        Close();
        Analytics::LogEvent("product_bought", bought);
    };
    Socket().Emit("api:buypartnerproduct", {{"namespace", Config().RequireSpace().id}, {"id", product.id}},
                  this, onReply);
}

Json ProductModal::Describe(const std::string& event, const std::string& spaceIdKey) const {
    const User& user = Config().RequireUser();
    const Namespace& space = Config().RequireSpace();
    return {{event + "_date", AnalyticsDateFormatter::GetNowExact()},
            {event + "_product_id", product.id},
            {event + "_product_name", product.name},
            {event + "_user_username", user.username},
            {event + "_user_userID", user.id},
            {event + '_' + spaceIdKey, space.id},
            {event + "_namespace_label", space.label}};
}
