/*
 * Gives a partner space its pictures and its tile. Each picture has one member sprite, which its
 * getters hand to SpriteCache with the picture's data and encoding. The tile shows the background
 * logo and the signed-in user's play counts, and a tap logs the opening before it runs the
 * caller's callback. The lookup and the shuffle work on the lists held in Config.
 */
#include "partners/spaces/Namespace.h"

#include <QRandomGenerator>

#include "platform/widgets/RowItem.h"
#include "shell/Screens.h"
#include "shell/analytics/UserActivationEvent.h"
#include "shell/media/SpriteCache.h"

namespace {

constexpr auto LogoFailure = "Couldn't get namespace>logo sprite :: ";
constexpr auto LogoBGFailure = "Couldn't get namespace>logoBG sprite :: ";
constexpr auto TopBarFailure = "Couldn't get namespace>imageTopBar sprite :: ";
constexpr auto ARBGFailure = "Couldn't get namespace>ARBG sprite :: ";
constexpr auto FullBGFailure = "Couldn't get namespace>FullBG sprite :: ";

void ShowBadge(const SceneObject* tile, const QString& activity, bool shown, int plays) {
    // The template's names must follow the activity: "Trivia" is looked up as "Infos/Trivia", with
    // a label "TriviaText" inside it. The label is filled even when the badge is hidden, so it
    // must exist in either case.
    SceneObject* badge = tile->Find("Infos/" + activity);
    badge->SetActive(shown);
    badge->Find<Label>(activity + "Text")
        ->SetText(QStringLiteral("<sprite index=0 tint=1> %1/%2").arg(plays).arg(Namespace::DailyPlays));
}

void LogOpening(const QString& id, const QString& label) {
    const auto& user = Config().user;
    // Without a user or an id only the event is skipped; the tap still runs its callback.
    if (!user || user->id.isNull()) return;
    Analytics::LogEvent("open_namespace",
                        {{"opened_namespace_label", label},
                         {"opened_namespace_id", id},
                         {"opened_namespace_user_id", user->id},
                         {"opened_namespace_user_username", user->username},
                         {"opened_namespace_date", AnalyticsDateFormatter::GetTodayFormatted()}});
}

}  // namespace

const Namespace* Namespace::GetByID(const QString& id) {
    // Callers test the result for null, which stands for an unknown id. To keep the space they
    // copy it, as StartAR does into currentNamespace, since a pointer into the list would not
    // survive a change of the catalogue.
    return ArrayUtil::FindById(Config().namespaces, id);
}

Sprite Namespace::GetSpriteLogoSync() const {
    // The synchronous and asynchronous getters of one picture pass the same member and failure
    // text, so they differ only in how the picture is loaded.
    return SpriteCache::GetSync(spriteLogo, logo, logo_encoding, LogoFailure);
}

Sprite Namespace::GetSpriteLogoAsync() const {
    return SpriteCache::GetAsync(spriteLogo, logo, logo_encoding, LogoFailure);
}

Sprite Namespace::GetSpriteLogoBGAsync() const {
    return SpriteCache::GetAsync(spriteLogoBG, logoBG, logoBG_encoding, LogoBGFailure);
}

Sprite Namespace::GetSpriteImageSync() const {
    return SpriteCache::GetSync(spriteImage, imageTopBar, imageTopBar_encoding, TopBarFailure);
}

Sprite Namespace::GetSpriteImageAsync() const {
    return SpriteCache::GetAsync(spriteImage, imageTopBar, imageTopBar_encoding, TopBarFailure);
}

Sprite Namespace::GetSpriteARBGSync() const {
    return SpriteCache::GetSync(spriteARBG, ARBG, ARBG_encoding, ARBGFailure);
}

Sprite Namespace::GetSpriteARBGAsync() const {
    return SpriteCache::GetAsync(spriteARBG, ARBG, ARBG_encoding, ARBGFailure);
}

Sprite Namespace::GetSpriteFullBGSync() const {
    return SpriteCache::GetSync(spriteFullBG, fullBG, fullBG_encoding, FullBGFailure);
}

Sprite Namespace::GetSpriteFullBGAsync() const {
    return SpriteCache::GetAsync(spriteFullBG, fullBG, fullBG_encoding, FullBGFailure);
}

void Namespace::SpawnInParent(SceneObject* parent, QQmlComponent* tileTemplate,
                              std::function<void(Image*)> callback) const {
    auto* tile = RowItem::Filled<Button>(parent->Spawn(tileTemplate));
    if (!id.isEmpty()) tile->setObjectName(id);
    tile->SetText(label);
    auto* picture = tile->Find<Image>("PartnerImage");
    picture->SetSprite(GetSpriteLogoBGAsync());
    // The id and label are copied because the tile outlives this call, and the picture is part of
    // the tile itself. Logging goes first, since the callback may clear the tiles, as
    // HomePartnerPanel::Enter does.
    tile->OnClick([id = id, label = label, picture, callback] {
        LogOpening(id, label);
        callback(picture);
    });

    const User* user = Config().SignedInUser();
    // The pointer itself serves as the shown flag, and counts are read only through a user that
    // exists; a signed-out player gets hidden badges with a count of 0.
    ShowBadge(tile, "Trivia", user, user ? user->GetplayedTrivia(id) : 0);
    ShowBadge(tile, "Video", user, user ? user->GetWatched(id) : 0);
    // The two game badges also need an exact match of the scene, so at most one of them shows on a
    // tile.
    ShowBadge(tile, "ARFoot", user && sceneAR == "ar_football", user ? user->GetplayedARFoot(id) : 0);
    ShowBadge(tile, "ARBasket", user && sceneAR == "ar_basket", user ? user->GetplayedARBasket(id) : 0);
}

void Namespace::RandomizeSponsorLogos() {
    // Reorders the list in Config itself, so later readers find the new order. Qt seeds its global
    // generator, which makes the order differ from one run to the next.
    std::ranges::shuffle(Config().sponsorscampaigns, *QRandomGenerator::global());
}
