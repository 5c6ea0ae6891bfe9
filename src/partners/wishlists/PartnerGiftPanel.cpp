/*
 * Shows the current space's questions above its gift news, both over HTTP. The first page chains
 * the two requests, and later pages ask for news alone. Each request reads the space from Config
 * when it is built, through RequireSpace.
 */
#include "partners/wishlists/PartnerGiftPanel.h"

#include "accounts/onboarding/Consent.h"
#include "partners/news/Actuality.h"
#include "shell/Screens.h"

void PartnerGiftPanel::OnShow(const Datas& datas, Callback callback) {
    // Runs before the base class's OnShow, so that the panel has caught up with the current space
    // before any paging starts.
    FollowSpace();
    PagedPanel::OnShow(datas, callback);
}

void PartnerGiftPanel::OnShown(const Datas&) {
    const User* user = Config().SignedInUser();
    if (user && !user->namespaces.contains(Config().RequireSpace().id)) Gui().ShowModal<PrivacyModal>();
}

void PartnerGiftPanel::Load(const Pager::Page& page, Callback callback) {
    // One closure serves both ways: called at once for later pages, or as the step after the
    // questions for the first.
    const auto loadNews = [this, page, callback] { PagedPanel::Load(page, callback); };
    if (!page.IsFirst()) return loadNews();
    const Json body{{"namespace", Config().RequireSpace().id}, {"appUUID", Config().appUUID}};
    LoadQuestions(page, {"getpartnerwishlists", body}, "data", loadNews);
}

PagedPanel::Request PartnerGiftPanel::RequestFor(const Pager::Page& page) const {
    return {"getpartnernews",
            {{"skip", page.skip},
             {"limit", page.limit},
             {"namespace", Config().RequireSpace().id},
             {"gift", true}}};
}

void PartnerGiftPanel::AddRows(const Json& reply) {
    for (const auto& item : ArrayField<PartnerActuality>(reply, "news")) container->Add(item, rowTemplate);
}
