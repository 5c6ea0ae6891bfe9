/*
 * Shows one product with the balance that would remain, and buys it in the current space.
 * `purchase` guards against a second order while the first is under way, even if the modal is
 * opened again. A reply that is lost leads to JudgeUnknownPurchase, which compares the purchases
 * and the balance with what they should be after buying, and refreshes the stock on the way.
 */
#include "rewards/shop/ProductModal.h"

#include "shell/Screens.h"
#include "shell/analytics/UserActivationEvent.h"
#include "shell/link/Settlement.h"

void ProductModal::OnShown(const Datas& datas) {
    product = datas.Get<Products>(0);
    ShowProduct();
    // Opening the modal again must not unlock the button while an earlier purchase is still under
    // way.
    buyButton->SetInteractable(!purchase.IsHeld());
    ShowRemaining();
    // The balance can change while the modal is open, so the amount left is worked out again at
    // each update.
    Socket().OnUserUpdate.Subscribe(this, [this](const User&) { ShowRemaining(); });
    Analytics::LogEvent("product_viewed", Describe("product_viewed", "namespace_ID"));
}

void ProductModal::ShowProduct() {
    productContainer->Clear();
    // The tile is only a picture of the product here, so it takes no clicks; buying goes through
    // the button.
    product.SpawnInParent(productContainer, productTemplate)->SetInteractable(false);
}

void ProductModal::ShowRemaining() {
    const qint64 remaining = qint64(Config().RequireUser().bananas) - product.price.toInt();
    // A price above the balance shows 0 and not a negative amount: 30 bananas against a price of
    // 50 give 0.
    remainingBtn->SetText(QString::number(std::max<qint64>(remaining, 0)) + " <sprite index=[0]>");
}

void ProductModal::OnBuy() {
    if (purchase.IsHeld()) return;  // A second tap would buy twice.
    const auto unlock = purchase.Hold(buyButton);
    // The event is described before the request goes out, so it keeps the user, the space and the
    // time of the order and not those of the reply.
    const auto bought = [this, event = Describe("product_bought", "namespace_id")] {
        Close();
        Analytics::LogEvent("product_bought", event);
    };
    const auto onReply = [unlock, bought](const Json& reply) {
        const auto result = RequestResult<None>::From(reply);
        // The server's message is shown for a refusal as well as for a success.
        Toast::Show(result.message);
        if (result.success) bought();
    };
    const QString space = Config().RequireSpace().id;
    const auto settle = Settlement::Of(
        [this, space, before = qint64(Config().RequireUser().bananas)](auto rule) {
            JudgeUnknownPurchase(before, space, std::move(rule));
        },
        {QStringLiteral("Votre achat a bien été effectué : retrouvez « %1 » dans vos achats.")
             .arg(product.name),
         "Votre achat n'a pas été effectué. Vous pouvez réessayer.",
         "Nous ne pouvons pas savoir si votre achat a été effectué. Votre solde et le stock sont à jour : "
         "vérifiez vos achats avant de réessayer.",
         bought});
    Socket().Emit("api:buypartnerproduct", {{"namespace", space}, {"id", product.id}}, this, onReply, settle);
}

// Two requests run in sequence, and the verdict comes after both. Owning the product is not
// enough, since it may have been bought earlier, so the price must have left the balance too. From
// 100 bananas at a price of 30, owned with 70 left means done, 100 left means not done, and 90
// cannot be told.
void ProductModal::JudgeUnknownPurchase(qint64 bananasBefore, const QString& space,
                                        std::function<void(Verdict)> rule) {
    Http().SendHTTPRequestAsJSON(
        "getuserproducts", {{"appUUID", Config().appUUID}}, this, [=, this](const HTTPResponse& bought) {
            // A bought product carries the id of its purchase: it is known by its name and its space.
            const bool owned = std::ranges::any_of(
                ArrayField<ProductBought>(bought.AsJson(), "products"),
                [&](const ProductBought& one) { return one.name == product.name && one.ns == space; });
            Http().SendHTTPRequestAsJSON(
                "getpartnerproducts", {{"namespace", space}}, this, [=, this](const HTTPResponse& listed) {
                    const Json reply = listed.AsJson();
                    // A null or absent list is read as no products, which leaves the stock as it
                    // was.
                    const bool isListed = reply.contains("products") && !reply.at("products").is_null();
                    for (const Products& fresh :
                         isListed ? ArrayField<Products>(reply, "products") : std::vector<Products>())
                        if (fresh.id == product.id) product.stock = fresh.stock;
                    // The tile was built from the old stock, so it is built again to show the new
                    // one.
                    ShowProduct();
                    const qint64 bananas = Config().RequireUser().bananas;
                    if (owned && bananas == bananasBefore - product.price.toInt()) return rule(Verdict::Done);
                    rule(bananas == bananasBefore ? Verdict::NotDone : Verdict::CannotTell);
                });
        });
}

// Each key starts with the event's name, and the caller gives the end of the space's key because
// the two events spell it differently: `product_viewed_namespace_ID` but
// `product_bought_namespace_id`.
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
