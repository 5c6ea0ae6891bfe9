/*
 * Chooses the picture and the colour of the loading screen from the dated catalogues in
 * `Config()`, and falls back on built-in ones when no entry is in force or the chosen one cannot
 * be used.
 */
#include "shell/loading/DatedLook.h"

#include "platform/loop/Log.h"
#include "platform/widgets/HtmlColor.h"
#include "shell/config/Configuration.h"
#include "shell/media/SpriteCache.h"
#include "shell/util/Utilities.h"

namespace {

// Both bounds are exclusive, and where periods overlap the earlier entry in the catalogue wins:
// with 1 to 10 May listed before 5 to 20 May, 7 May gives the first. `active` is not consulted.
// The pointer leads into the catalogue, so it must not outlive a change to it.
template <class T>
const T* InForce(const std::vector<T>& catalogue) {
    const QDateTime now = Loop::Get().Now();
    const auto found = std::ranges::find_if(catalogue, [&](const T& entry) {
        return Utilities::ExtendedISOtoDateTime(entry.starting_date) < now &&
               now < Utilities::ExtendedISOtoDateTime(entry.ending_date);
    });
    return found == catalogue.end() ? nullptr : &*found;
}

}  // namespace

const ApplicationHeader* ApplicationHeader::Get(const QString& id) {
    return ArrayUtil::FindById(Config().applicationHeaders, id);
}

Sprite ApplicationHeader::GetCurrentSpriteSync() {
    if (const auto* header = InForce(Config().applicationHeaders)) {
        const Sprite sprite = SpriteCache::GetSync(header->sprite, header->image, header->image_encoding,
                                                   "Couldn't load application header : ");
        // A failed picture gives the built-in one; later headers in force are not tried.
        if (sprite.GetStatus() != Sprite::Status::Failed) return sprite;
    }
    return Sprite::FromAsset("Images/default_header");
}

void ApplicationHeader::OnObjectLoadedCallback() const {
    SpriteCache::Prefetch(image, image_encoding);
}

const LoadingBackground* LoadingBackground::Get(const QString& id) {
    return ArrayUtil::FindById(Config().loadingBackgrounds, id);
}

QColor LoadingBackground::GetCurrentColor() {
    const auto* background = InForce(Config().loadingBackgrounds);
    if (!background) return DefaultLoadingBackgroundColor;

    QColor color = ParseHtmlColor(background->color);
    if (!color.isValid()) {
        Log::Error("Couldn't convert loading panel background color : " + background->color);
        return DefaultLoadingBackgroundColor;
    }
    // Replaces whatever alpha the configured colour carried.
    color.setAlpha(DefaultAlpha);
    return color;
}
