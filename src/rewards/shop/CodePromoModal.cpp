/*
 * Sends a voucher code for a space and, once it is activated, closes, goes home and logs the use.
 * OnShow fixes the space when the current one is among the known ones, and otherwise offers them
 * all. A plain success and a lost reply later judged successful both end in the same `activated`
 * step.
 */
#include "rewards/shop/CodePromoModal.h"

#include "rewards/shop/PromoCode.h"
#include "shell/Screens.h"
#include "shell/analytics/UserActivationEvent.h"

void CodePromoModal::OnShow(const Datas&, Callback callback) {
    QStringList labels;
    for (const Namespace& space : Config().namespaces) labels << space.label;
    const auto& current = Config().currentNamespace;
    // A current space whose label is not in the list cannot lock the choice, as the list would
    // offer no such option.
    const bool isLocked = current && labels.contains(current->label);

    nameSpace->SetOptions(isLocked ? QStringList{current->label} : labels);
    nameSpace->SetInteractable(!isLocked);
    codePromo->SetText({});
    callback();
}

void CodePromoModal::onComplete() {
    const User& user = Config().RequireUser();
    const auto& spaces = Config().namespaces;
    const auto space = std::ranges::find(spaces, nameSpace->SelectedText(), &Namespace::label);
    const bool isMatched = space != spaces.end();

    Json body{{"voucher", codePromo->Text()}, {"appUUID", user.id}};
    // Without a matching label the key is left out of the request altogether, while the analytics
    // event gets an empty string.
    if (isMatched) body["namespace_id"] = space->id;
    // Gathered before sending, so that the event describes the code that was sent even if the
    // field changes meanwhile. The event has it in lower case: "AbC" is sent as typed and logged
    // as "abc".
    const Json used{{"influencer_code_used_user_username", user.username},
                    {"influencer_code_used_user_ID", user.id},
                    {"influencer_code_used_promo_code", codePromo->Text().toLower()},
                    {"influencer_code_used_namespace_id", isMatched ? space->id : QString()},
                    {"influencer_code_used_namespace_label", isMatched ? space->label : QString()},
                    {"influencer_code_used_date", AnalyticsDateFormatter::GetNowExact()}};

    const auto activated = [this, used] {
        Close();
        Gui().ShowHome();
        Analytics::LogEvent("influencer_code_used", used);
    };
    Http().SendHTTPRequestAsJSON(
        "shop-activate-promocode", body, this,
        [activated](const HTTPResponse& response) {
            const auto result = RequestResult<None>::From(response.AsJson());
            Toast::Show(result.message);
            if (result.success) activated();
        },
        PromoCode::SettleUnknown(user, activated));
}
