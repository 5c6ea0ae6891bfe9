/*
 * Shows the shop's rate and balance, sends promo codes and starts the banana purchase. A user
 * record reaches the screen through `RefreshUser` alone: on opening, on each socket update while
 * subscribed, and after a purchase call.
 */
#include "rewards/shop/ShopPanel.h"

#include "platform/services/Services.h"
#include "platform/services/Store.h"
#include "rewards/boosts/BoostManager.h"
#include "rewards/shop/PromoCode.h"
#include "shell/Screens.h"

void ShopPanel::OnShow(const Datas&, Callback callback) {
    codePromo->SetText({});
    const auto& rate = Config().convertInfo;
    convertText->SetText(rate ? QString::number(rate->bananatoanana) + " bananes = 1 ananas" : QString());
    RefreshUser(Config().RequireUser());
    callback();
}

void ShopPanel::OnShown(const Datas&) {
    Socket().OnUserUpdate.Subscribe(this, &ShopPanel::RefreshUser);
}

void ShopPanel::OnHide() {
    // A hide that leaves this the current panel keeps the subscription, so the header still
    // follows the balance; a move to another panel ends it.
    if (Gui().currentPanel != this) Socket().OnUserUpdate.Unsubscribe(this);
}

void ShopPanel::RefreshUser(const User& user) {
    header->RefreshUser(&user);
    BoostManager::Instance()->ReadStamps(user);
}

void ShopPanel::OnEnterCodePromo() {
    if (codePromo->Text().isEmpty()) return Toast::Show("Vous n'avez pas entrer de code promo.");
    const Json body{{"promo", codePromo->Text()}, {"appUUID", Config().appUUID}};
    // Shared by the normal reply and the settlement of a lost one, so an activated code is logged
    // on either path.
    const auto activated = [] { Analytics::LogEvent("code_promo_utilisé"); };
    Http().SendHTTPRequestAsJSON(
        "shop-usepromo", body, this,
        [activated](const HTTPResponse& response) {
            if (!Field<bool>(response.AsJson(), "success")) return Toast::Show("Ce code n'est pas valide !");
            activated();
            Toast::Show(PromoCode::Activated);
        },
        PromoCode::SettleUnknown(Config().RequireUser(), activated));
}

void ShopPanel::PurchaseBanana10X() {
    Analytics::LogEvent("achat_boutique", {{"objet", "banane x10"}});
    Services::Get<Store>().Purchase("Zoraza 10R");
    // `Purchase` hands back no result here, so this redraws the record as it stands now; a later
    // change comes through `OnUserUpdate`.
    RefreshUser(Config().RequireUser());
}
