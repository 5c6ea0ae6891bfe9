/*
 * Turns a contest record into tiles and routes a tap to the right way of taking part. Both public
 * spawners build on SpawnTile and attach a handler that leads to OnTap, which either opens a modal
 * at once or goes through SendPosition and acts in its callback. Handlers and callbacks hold their
 * own copy of the contest, so they do not depend on the record that built the tile.
 */
#include "partners/contests/PartnerContest.h"

#include "games/chooser/GameRequest.h"
#include "games/chooser/GameScene.h"
#include "partners/contests/ContestPartnerModal.h"
#include "partners/contests/PartnerContestModal.h"
#include "platform/widgets/RowItem.h"
#include "shell/Screens.h"
#include "shell/link/Settlement.h"
#include "shell/media/SpriteCache.h"

Sprite PartnerContest::GetSpriteImageAsync() const {
    return SpriteCache::GetAsync(spriteImage, image, image_encoding,
                                 "Couldn't get partnerContest sprite :: ");
}

void PartnerContest::OnObjectLoadedCallback() const {
    SpriteCache::Prefetch(image, image_encoding);
}

Button* PartnerContest::SpawnTile(SceneObject* parent, QQmlComponent* tileTemplate) const {
    auto* tile = RowItem::Filled<Button>(parent->Spawn(tileTemplate));
    tile->SetText(name);
    tile->Find<Image>("Image/ProductImage")->SetSprite(GetSpriteImageAsync());
    return tile;
}

Button* PartnerContest::SpawnInParent(SceneObject* parent, QQmlComponent* tileTemplate, bool fromHome) const {
    Button* tile = SpawnTile(parent, tileTemplate);
    tile->SetInteractable(fromHome);
    // The result of Find is used unchecked, so a tile template must have all four parts, even for
    // a list that hides them.
    for (const char* part : {"Image/ImageBG", "Image/ImageStatus", "Image/Sponsor", "BottomUi"})
        tile->Find(part)->SetActive(fromHome);
    if (!fromHome) return tile;

    // Without a space, both pictures keep what the template gave them, while the description and
    // the tap are still set.
    if (const Namespace* space = Space()) {
        tile->Find<Image>("Image/Sponsor")->SetSprite(space->GetSpriteLogoSync());
        tile->Find<Image>("Image/ImageBG")->SetSprite(space->GetSpriteLogoBGAsync());
    }
    Describe(tile, IsBallGame());
    tile->OnClick([contest = *this] { contest.OnTap(); });
    return tile;
}

Button* PartnerContest::SpawnInCarousel(SceneObject* parent, QQmlComponent* tileTemplate,
                                        bool offswitch) const {
    Button* tile = SpawnTile(parent, tileTemplate);
    tile->SetActive(offswitch);
    tile->OnClick([contest = *this] { contest.OnTap(); });
    return tile;
}

// The order decides: a type other than "Normal" starts the game even when localisationactive is
// set, and only a "Normal" contest without it opens the participation modal directly.
void PartnerContest::OnTap() const {
    if (!CheckOpen()) return;
    if (IsBallGame())
        StartAR();
    else if (localisationactive)
        localisedEvent();
    else
        Gui().ShowModal<PartnerContestModal>(*this);
}

void PartnerContest::localisedEvent() const {
    SendPosition("check-partner-location",
                 [contest = *this](const Json&) { Gui().ShowModal<ContestPartnerModal>(contest); });
}

void PartnerContest::StartAR() const {
    SendPosition(
        "join-ar-game",
        [contest = *this](const Json& reply) {
            // A game is played in a space, and the loot box's tiles are tapped outside any.
            const auto before = Config().currentNamespace;
            // This comes before EnterFromReply, so that the game is entered with a space set. A
            // player who already has one keeps it, and an unknown ns changes nothing.
            if (const Namespace* own = Namespace::GetByID(contest.ns); own && !before)
                Config().currentNamespace = *own;
            // The contest becomes current only once the scene was entered; otherwise the copy
            // taken above puts back the earlier space, or none.
            if (GameScene::EnterFromReply(reply))
                Config().currentContest = contest;
            else
                Config().currentNamespace = before;
        },
        Settlement::CannotTell(GameStartUnknown));
}
