/*
 * Lists the spaces of the chosen sport and, with a token, runs two checks in turn: the loot box,
 * then the announcements. Three flags carry the progress across showings: initialized guards the
 * set-up in OnShow, lootboxInitialised is set by the reply, and announcementInitialised once
 * nothing is left to announce. The toggles, the list and the texts for an empty list are derived
 * together in resetPartnerBox from the position stored in Config.
 */
#include "partners/spaces/HomePartnerPanel.h"

#include "accounts/onboarding/Guides.h"
#include "partners/news/AnnouncementModal.h"
#include "partners/spaces/PartnerHomePanel.h"
#include "rewards/lootbox/DailyPanel.h"
#include "shell/MainManager.h"
#include "shell/Screens.h"

namespace {
constexpr auto LoadFailure = "Erreur lors du chargement du namespace. Veuillez réessayer plus tard";
}

void HomePartnerPanel::Awake() {
    // Pictures given up while the server was away are asked for again.
    Socket().On("connect", this, [this](const Json&) {
        if (std::ranges::any_of(partnerContainer->findChildren<Image*>(), &Image::HasFailed))
            resetPartnerBox();
    });
}

void HomePartnerPanel::OnShow(const Datas&, Callback callback) {
    const bool prepared = Guard([this] {
        header->FollowUser();
        if (!initialized) Initialize();
    });
    if (!prepared) Toast::Show(LoadFailure);
    // Called after a failure too, so that the showing goes on behind the message.
    callback();
}

void HomePartnerPanel::Initialize() {
    initialized = true;
    resetPartnerBox();
    // Without a token, initialized stays true, so the checks wait until OnResetEvents clears it.
    if (!Config().HasToken()) return;

    if (!lootboxInitialised) {
        initialized = false;  // The announcements wait for the next showing, or for the reply.
        RequestLootbox();
    } else {
        // Reached when the hub is shown again after the loot box reply, for example on the way
        // back from DailyPanel.
        StartRoutine(RequestAnnouncements());
    }
}

void HomePartnerPanel::OnShown(const Datas&) {
    MainManager::Instance()->SetState(AppState::Connected);
    if (!Config().accept) Gui().ShowModal<IntroModal>();
}

void HomePartnerPanel::OnUnload() {
    // Stops a RequestAnnouncements still in its one-second wait, which could otherwise open its
    // modal over another panel.
    StopAllRoutines();
    partnerContainer->Clear();
    OnResetEvents();
}

void HomePartnerPanel::SetGameType() {
    // Only the position is flipped here; resetPartnerBox then copies it into isBasketToggleTrue.
    // From football, false becomes a position of true, and the next call turns it back.
    Config().togglePosition = TogglePosition{!Config().isBasketToggleTrue};
    resetPartnerBox();
}

void HomePartnerPanel::OnResetEvents() {
    initialized = announcementInitialised = lootboxInitialised = false;
}

void HomePartnerPanel::OnLogoutReset() {
    Config().announcements.clear();
}

void HomePartnerPanel::SetToggleFootBasket() const {
    basketToggle->SetSelected(Config().isBasketToggleTrue);
    footToggle->SetSelected(!Config().isBasketToggleTrue);
}

void HomePartnerPanel::resetPartnerBox() {
    // A position that was never set counts as football.
    const bool isBasket = Config().togglePosition && Config().togglePosition->isBasket;
    Config().isBasketToggleTrue = isBasket;
    SetToggleFootBasket();

    partnerContainer->Clear();
    for (const Namespace& space : Config().namespaces) {
        // This is a substring test, so "ar_foot" also accepts a space whose scene is
        // "ar_football".
        if (!space.sceneAR.contains(isBasket ? "ar_basket" : "ar_foot")) continue;
        space.SpawnInParent(partnerContainer, partnerTemplate,
                            [this, space](Image* picture) { Enter(space, picture); });
    }
    const bool isEmpty = partnerContainer->Rows().empty();
    noPartnerBasketText->SetActive(isEmpty && isBasket);
    noPartnerFootText->SetActive(isEmpty && !isBasket);
}

void HomePartnerPanel::Enter(const Namespace& space, const Image* picture) {
    // A picture that a reachable server cannot give means the stored catalogue no longer matches its own.
    if (picture->HasFailed() && Socket().Link().IsConnected()) return Gui().Reinit();

    const bool entered = Guard([&] {
        Config().currentNamespace = space;
        Http().SendHTTPRequestAsJSON(
            "enter-namespace",
            {{"type", "enternamespace"}, {"namespace", space.id}, {"appUUID", Config().appUUID}});
        // Clearing the list can destroy the tapped tile, whose handler holds the space referred to
        // here, so the space is read before this call and not after it.
        OnUnload();
        Gui().ShowPanel<PartnerHomePanel>();
    });
    if (!entered) Toast::Show(LoadFailure);
}

void HomePartnerPanel::RequestLootbox() {
    Http().SendHTTPRequestAsJSON("check-lootbox", {{"appUUID", Config().appUUID}}, this,
                                 [this](const HTTPResponse& response) { OnLootboxReply(response.AsJson()); });
}

void HomePartnerPanel::OnLootboxReply(const Json& reply) {
    // A reply without an id leaves lootboxInitialised false, so the next showing asks again.
    if (!reply.contains("id")) return;
    const bool isWaiting = Field<bool>(reply, "success");
    lootboxInitialised = true;

    // Null in two cases: no box is waiting, or its id is not in the catalogue. Either way the
    // announcements follow at once instead of waiting for a return to the hub.
    const Lootbox* box = isWaiting ? Lootbox::Get(Field<QString>(reply, "id")) : nullptr;
    if (!box) {
        if (isWaiting) Log::Error("The day's loot box is not in the catalogue");
        StartRoutine(RequestAnnouncements());
        return;
    }
    const Lootbox* next = Lootbox::Get(OptionalField<QString>(reply, "nextLoot"));
    Gui().ShowPanel<DailyPanel>(*box, QString::number(next ? next->bananas : 0));
}

Routine HomePartnerPanel::RequestAnnouncements() {
    if (announcementInitialised || !Config().HasToken()) co_return;
    co_await Wait(1s);

    Datas due;
    for (const Announcement& announcement : Announcement::GetAll()) due.Add(announcement);
    // While announcements are due the flag stays false, so a later run looks again; those seen are
    // gone by then, as the modal adds their ids to the user's list on closing. Only a run that
    // finds none ends the check.
    if (due.Size() > 0)
        Gui().ShowModal<AnnouncementModal>(due);
    else
        announcementInitialised = true;
}
