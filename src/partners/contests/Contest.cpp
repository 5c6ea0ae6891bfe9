/*
 * Draws a contest as a tile and decides where a tap on it leads. The tap checks the dates first,
 * then, with `localisationactive`, posts the device's position, and opens the modal only once that
 * is accepted.
 */
#include "partners/contests/Contest.h"

#include "partners/contests/JuboContestModal.h"
#include "platform/widgets/RowItem.h"
#include "shell/Screens.h"
#include "shell/media/SpriteCache.h"

Sprite Contest::GetSpriteImageAsync() const {
    return SpriteCache::GetAsync(spriteImage, image, image_encoding, "Couldn't get contest sprite :: ");
}

Button* Contest::SpawnInParent(SceneObject* parent, QQmlComponent* tileTemplate, bool fromHome) const {
    auto* tile = RowItem::Filled<Button>(parent->Spawn(tileTemplate));
    tile->SetText(name);
    tile->Find<Image>("Image/ProductImage")->SetSprite(GetSpriteImageAsync());
    Describe(tile, false);
    tile->Find("Image/ImageStatus")->SetActive(fromHome);
    tile->SetInteractable(fromHome);
    // The handler keeps its own copy of the contest, as the tile may outlive the object it was
    // drawn from.
    if (fromHome) tile->OnClick([contest = *this] { contest.OnTap(); });
    return tile;
}

void Contest::OnTap() const {
    if (!CheckOpen()) return;
    const auto open = [contest = *this] { Gui().ShowModal<JuboContestModal>(contest); };
    if (localisationactive)
        SendPosition("check-partner-location", [open](const Json&) { open(); });
    else
        open();
}
