/*
 * Shows the day's box, then fills a carousel with the month's contests once the server has
 * replied. ShowContests replaces the list, the small tiles and the slide count together, and
 * pageCheck reads them by the same index, so their order and length must agree. Accepting claims
 * the box through Lootbox::Claim and then leads home, whether it was granted or refused.
 */
#include "rewards/lootbox/DailyPanel.h"

#include "accounts/onboarding/Guides.h"
#include "shell/Screens.h"
#include "shell/navigation/Pager.h"

namespace {

// The start date decides the month: a contest begun on 28 January is left out on 1 February, even
// while it still runs.
bool IsOfTheMonth(const PartnerContest& contest) {
    const QDate today = PartnerContest::ClockNow().date(), start = contest.getDateStart().date();
    return start.year() == today.year() && start.month() == today.month() && !contest.HasEnded();
}

}  // namespace

void DailyPanel::ResetLootbox() {
    // A panel not built yet starts with `taken` false, so it needs no reset.
    if (auto* panel = Gui().GetIfBuilt<DailyPanel>()) panel->taken = false;
}

void DailyPanel::OnShow(const Datas& datas, Callback callback) {
    lootbox = datas.Get<Lootbox>(0);
    day->SetNumber(lootbox.day);
    reward->SetText("+ " + InBananas(lootbox.bananas));
    slides->OnPage.Subscribe(this, &DailyPanel::pageCheck);
    ShowContests({});
    // ShowContests({}) has just hidden this line along with the empty carousel, so it has to be
    // shown again afterwards.
    weeklength->SetActive(true);

    const auto& spaces = Config().namespaces;
    const auto own = std::ranges::find(spaces, QStringLiteral("JuboLark"), &Namespace::label);
    if (own == spaces.end()) return callback();

    const Json body{
        {"namespace", own->id}, {"skip", 0}, {"limit", Pager::PageSize}, {"appUUID", Config().appUUID}};
    Http().SendHTTPRequestAsJSON(
        "getpartnercontests", body, this, [this, callback](const HTTPResponse& response) {
            try {
                ShowContests(ArrayField<PartnerContest>(response.AsJson(), "contests"));
            } catch (const Failure& failure) {
                return Toast::Show(
                    QStringLiteral(
                        "Erreur lors du chargement des concours. Veuillez réessayer plus tard :: ") +
                    failure.what());
            }
            callback();
        });
}

void DailyPanel::OnShown(const Datas&) {
    if (!Config().accept) Gui().ShowModal<IntroModal>();
}

void DailyPanel::ShowContests(std::vector<PartnerContest> contests) {
    std::erase_if(contests, std::not_fn(IsOfTheMonth));
    contestsList = std::move(contests);
    OtherProductContainer->DestroyChildren();
    for (const PartnerContest& contest : contestsList)
        contest.SpawnInCarousel(OtherProductContainer, otherProductTemplate, true);
    productname->SetActive(!contestsList.empty());
    weeklength->SetActive(!contestsList.empty());
    slides->Reset(static_cast<int>(contestsList.size()));
}

void DailyPanel::pageCheck(int currentindex) {
    productContainer->DestroyChildren();
    if (contestsList.empty()) {
        productContainer->Spawn(noContestTemplate);
        return;
    }
    contestsList[currentindex].SpawnInCarousel(productContainer, productTemplate, true);
    productname->SetText(contestsList[currentindex].name);

    // At either end, the current page stays as a blank, so that its one neighbour keeps to its side.
    const int last = slides->Count() - 1;
    // With four contests, page 0 shows tile 0 as a blank and tile 1 in full, while page 1 shows
    // tiles 0 and 2. A single contest gives a `last` of 0, so its small tile stays hidden.
    const bool isAtAnEnd = last > 0 && (currentindex == 0 || currentindex == last);
    int index = 0;
    for (SceneObject* page : OtherProductContainer->Children()) {
        const int distance = std::abs(index++ - currentindex);
        page->SetActive(distance == 1 || (distance == 0 && isAtAnEnd));
        page->SetTakesInput(distance != 0);
        page->Find("Image/ProductImage")->SetActive(distance != 0);
    }
}

void DailyPanel::OnAccept() {
    if (taken) return OnBack();
    lootbox.Claim(this, [this](bool granted) {
        // Once granted, a later accept only leads home; after a refusal the box can be claimed
        // again.
        taken = granted;
        OnBack();
    });
}

void DailyPanel::OnBack() {
    ShowContests({});
    Gui().ShowHomePartner();
}
