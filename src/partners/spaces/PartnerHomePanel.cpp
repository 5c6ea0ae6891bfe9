/*
 * Fills one partner space's home with two independent lists: products or contests in one
 * container, paged news in the other. OnShow refuses to open without a current space and resets
 * the panel when that space is not the loaded one; OnShown then starts whatever loads are due.
 * Replies come back later and are checked against listRun or the news pager before they touch a
 * row, because a toggle, a pull or an unload may have overtaken them. The requests carry
 * loadedSpace, which LoadPartnerContent sets before it starts either load.
 */
#include "partners/spaces/PartnerHomePanel.h"

#include "accounts/onboarding/Consent.h"
#include "partners/news/Actuality.h"
#include "platform/widgets/MyScrollView.h"
#include "rewards/shop/Products.h"
#include "shell/Screens.h"

namespace {

constexpr auto SpaceFailure = "Erreur lors du chargement du namespace. Veuillez réessayer plus tard";

/// Runs a reply's handling, and words its failure for what was being loaded.
void Reading(const QString& what, const Action& read) {
    try {
        read();
    } catch (const std::exception& failure) {
        Toast::Show("Erreur lors du chargement des " + what +
                    ". Veuillez réessayer plus tard :: " + failure.what());
    }
}

// Goes by the label, in any letter case, and not by the id. A match makes the panel open on its
// contests; other spaces open on their products.
bool IsOwnSpace(const Namespace& space) {
    const QString label = space.label.toLower();
    return label == "jubolark" || label == "jubolark_v2";
}

}  // namespace

void PartnerHomePanel::OnShow(const Datas&, Callback callback) {
    // Without a space there is nothing to show: the change is dropped and the current screen stays.
    if (!Config().currentNamespace) return Toast::Show(SpaceFailure);
    const Namespace& space = *Config().currentNamespace;
    // A link or a news item can change the space without passing by the hub.
    if (!initialized || loadedSpace != space.id) OnUnload();
    header->FollowUser();
    backgroundImage->ReplaceSprite(space.GetSpriteImageAsync());
    logoImage->ReplaceSprite(space.GetSpriteLogoAsync());
    callback();
}

void PartnerHomePanel::OnShown(const Datas&) {
    // After an unload everything is loaded. Otherwise only an outdated contest list is read again;
    // while products are shown the flag can wait, since switching to the contests loads them
    // afresh anyway.
    if (!initialized)
        LoadPartnerContent();
    else if (contestsOutdated && !showProduct)
        LoadList(false);
    // Has to follow the load above, which sets loadedSpace on a first showing. Nobody signed in
    // means no panel on top.
    const User* user = Config().SignedInUser();
    if (user && !user->namespaces.contains(loadedSpace)) Gui().ShowPanel<CGUPanel>();
}

void PartnerHomePanel::OnUnload() {
    initialized = false;
    loadingText.Stop();
    // Orphans a list request still under way. If it ran as 3, this makes the count 4 and the next
    // load 5, so the late reply matches neither and is dropped.
    ++listRun;
    news.Reset();
    productContainer->Clear();
    actuContainer->Clear();
    actuContainer->FindInParents<MyScrollView>()->ScrollToTop();
}

void PartnerHomePanel::LoadPartnerContent() {
    const Namespace& space = Config().RequireSpace();
    initialized = true;
    loadedSpace = space.id;
    loadingText = StartRoutine(ChangeLoadingText());
    LoadList(!IsOwnSpace(space));
    LoadNews(news.First(), false);
}

// Logs one line a second with 1, 2, 3, then 0 dots, as (3 + 1) % 4 is 0. The loop has no end of
// its own: the first accepted reply of either list, or OnUnload, stops it through loadingText.
Routine PartnerHomePanel::ChangeLoadingText() {
    constexpr int textCount = 4;
    for (int dots = 1;; dots = (dots + 1) % textCount) {
        Log::Info("Loading" + QString(dots, '.'));
        co_await Wait(1s);
    }
}

void PartnerHomePanel::ChangeProductAndContests() {
    LoadList(!showProduct);
}

void PartnerHomePanel::OnContestCloseup() {
    LoadList(false);
}

void PartnerHomePanel::OnContestsChanged() {
    // A panel that is not built yet needs no flag, because its first showing loads everything.
    if (auto* home = Gui().GetIfBuilt<PartnerHomePanel>()) home->contestsOutdated = true;
}

void PartnerHomePanel::LoadList(bool products) {
    // OnListReply reads this member to choose the field and the template, so it must change
    // together with listRun; otherwise a contest reply could be read as products.
    showProduct = products;
    contestsOutdated = false;
    emit listChanged();
    // The button names the list it leads to, not the one on show.
    ChangingBtn->SetText(products ? "<sprite index=0> Concours" : "<sprite index=0> Produits");
    noProduct->SetActive(false);
    noContests->SetActive(false);
    productContainer->Clear();
    productContainer->SetLoading(true);

    Json body{{"namespace", loadedSpace}};
    if (!products) body.update({{"skip", 0}, {"limit", Pager::PageSize}, {"appUUID", Config().appUUID}});
    // Asked by the list, which is kept from one showing to the next.
    const int run = ++listRun;
    // The run is compared here as well, so that an older request cannot take away the loading sign
    // of a newer one.
    const Asker asker(productContainer, [this, run] {
        if (run == listRun) productContainer->SetLoading(false);
    });
    Http().SendHTTPRequestAsJSON(products ? "getpartnerproducts" : "getpartnercontests", body, asker,
                                 [this, run](const HTTPResponse& response) {
                                     if (run != listRun || !initialized) return;
                                     loadingText.Stop();
                                     // Cleared before the reply is read: a malformed reply then
                                     // ends in a toast and not under a lasting loading sign.
                                     productContainer->SetLoading(false);
                                     Reading(showProduct ? "produits" : "concours",
                                             [&] { OnListReply(response.AsJson()); });
                                 });
}

void PartnerHomePanel::OnListReply(const Json& reply) {
    if (showProduct) {
        // A space with nothing on sale may leave its list out.
        const bool isListed = reply.contains("products") && !reply.at("products").is_null();
        const auto products = isListed ? ArrayField<Products>(reply, "products") : std::vector<Products>();
        for (const auto& product : products) product.SpawnInParent(productContainer, productTemplate);
    } else {
        for (const auto& contest : ArrayField<PartnerContest>(reply, "contests"))
            contest.SpawnInParent(productContainer, contestTemplate, true);
    }
    (showProduct ? noProduct : noContests)->SetActive(productContainer->Rows().empty());
}

void PartnerHomePanel::onScrollBarValueChange(double value) {
    if (!initialized) return;
    // The pager decides from the scroll position whether a page is due; an empty result loads
    // nothing.
    if (const auto page = news.Next(value)) LoadNews(*page, false);
}

void PartnerHomePanel::OnPullRefresh() {
    Busy().Show("Chargement en cours...");
    actuContainer->Clear();
    LoadNews(news.First(), true);
}

void PartnerHomePanel::LoadNews(const Pager::Page& page, bool pulled) {
    noActu->SetActive(false);
    actuContainer->SetLoading(true);
    const Json body{{"skip", page.skip}, {"limit", page.limit}, {"namespace", loadedSpace}, {"gift", false}};
    const Asker asker(actuContainer, [this, page, pulled] {
        if (pulled) actuContainer->FindInParents<MyScrollView>()->EndRefreshing();
        if (!news.IsStale(page)) actuContainer->SetLoading(false);
    });
    Http().SendHTTPRequestAsJSON("getpartnernews", body, asker,
                                 [this, page, pulled](const HTTPResponse& response) {
                                     // Comes before the stale check on purpose. OnPullRefresh has
                                     // put up the busy sign, and it must go even when the page
                                     // itself is no longer wanted.
                                     if (pulled) {
                                         actuContainer->FindInParents<MyScrollView>()->EndRefreshing();
                                         Busy().Hide();
                                     }
                                     if (news.IsStale(page) || !initialized) return;
                                     loadingText.Stop();
                                     actuContainer->SetLoading(false);
                                     Reading(page.IsFirst() && !pulled ? "actualitéss" : "actualitées",
                                             [&] { OnNewsReply(response.AsJson(), page); });
                                 });
}

void PartnerHomePanel::OnNewsReply(const Json& reply, const Pager::Page& page) {
    // Parsed before any row is added, so a bad field throws while the rows and the pager are still
    // untouched.
    const auto items = ArrayField<PartnerActuality>(reply, "news");
    const int repeats = actuContainer->AddPage(page.Kind(), [&] {
        for (const auto& item : items) actuContainer->Add(item, actuTemplate);
    });
    // Counts the rows of all pages, so an empty later page does not bring up the "no news" notice.
    noActu->SetActive(actuContainer->RowCount() == 0);
    news.Received(page, OptionalField<bool>(reply, "hasMore"));
    // The space's news have moved since the pages before were asked.
    if (repeats > 0) LoadNews(news.Again(), false);
}
