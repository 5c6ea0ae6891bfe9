/*
 * Keeps one sprite for each pair of image and encoding and hands out copies of it, pending until a
 * picture is settled. `Get` looks in the map, then takes media at hand if the mode allows, and
 * otherwise leaves the work to `Load`. There the bytes are fetched, decoded away from the main
 * loop and settled back on it.
 */
#include "shell/media/SpriteCache.h"

#include "platform/services/Services.h"
#include "shell/media/ImageLoaderAdapter.h"
#include "shell/util/Utilities.h"

namespace {

/// Beyond this many sprites, those that nothing shows or keeps are let go.
constexpr qsizetype SpritesKeptUnused = 32;

// A sprite that is neither has failed, so the next request for it starts a new load.
bool IsUsable(const Sprite& sprite) {
    return sprite.IsReady() || sprite.GetStatus() == Sprite::Status::Pending;
}

QImage DecodeOrLog(const MediaPtr& media, const char* failureText) {
    try {
        if (!media) throw Failure("no media");
        return Sprite::Decode(media->GetAsByteArray());
    } catch (const Failure& failure) {
        Log::Error(QString(failureText) + failure.what());
        return {};
    }
}

/// None as well when the pair is unusable, which the asynchronous fetch then reports.
MediaPtr MediaAtHand(const QString& image, const QString& encoding) {
    if (image.isEmpty() || encoding.isEmpty()) return nullptr;
    try {
        return ImageLoaderAdapter::GetImageSync(Utilities::GetCachePath(), image, encoding);
    } catch (const Failure&) {
        return nullptr;
    }
}

}  // namespace

Sprite SpriteCache::GetSync(Sprite& kept, const QString& image, const QString& encoding,
                            const char* failureText) {
    if (!IsUsable(kept)) kept = Services::Get<SpriteCache>().Get(image, encoding, Mode::Sync, failureText);
    return kept;
}

Sprite SpriteCache::GetAsync(Sprite& kept, const QString& image, const QString& encoding,
                             const char* failureText) {
    if (!IsUsable(kept)) kept = Services::Get<SpriteCache>().Get(image, encoding, Mode::Async, failureText);
    return kept;
}

void SpriteCache::Prefetch(const QString& image, const QString& encoding) {
    // With no result to build, a file already in the cache ends this without being read.
    ImageLoaderAdapter::GetImageAsync(Utilities::GetCachePath(), image, encoding,
                                      {.shouldBuildResult = false});
}

Sprite SpriteCache::Get(const QString& image, const QString& encoding, Mode mode, const char* failureText) {
    if (const Sprite known = sprites.value({image, encoding}); IsUsable(known)) return known;
    // Adding a 33rd sprite triggers this. Shared ones stay, so the map can grow past 32.
    if (sprites.size() >= SpritesKeptUnused)
        sprites.removeIf([](const auto& entry) { return !entry.value().IsShared(); });

    const Sprite sprite = Sprite::Pending();
    // Reloading goes through `Load` with the same sprite, so handles already given out are filled
    // again. `failureText` is kept as a bare pointer and must stay valid for as long as a reload
    // can happen, as a string literal does.
    sprite.KeepWithinBudget([image, encoding, failureText](const Sprite& givenBack) {
        Services::Get<SpriteCache>().Load(givenBack, image, encoding, failureText);
    });
    // Stored before loading, so a second request for a pending pair shares this load. It also
    // replaces a failed entry.
    sprites.insert({image, encoding}, sprite);
    // Even in `Sync` mode the sprite may come back pending, as when the main loop asks for a
    // picture that is neither inline nor cached.
    if (const MediaPtr media = mode == Mode::Sync ? MediaAtHand(image, encoding) : nullptr)
        sprite.Settle(DecodeOrLog(media, failureText));
    else
        Load(sprite, image, encoding, failureText);
    return sprite;
}

void SpriteCache::Load(const Sprite& sprite, const QString& image, const QString& encoding,
                       const char* failureText) {
    const auto decode = [this, sprite, failureText](MediaPtr media) {
        // The handle goes back to the main loop with the picture, so that it is never let go elsewhere.
        decoders.start([this, sprite, media, failureText]() mutable {
            const QImage picture = DecodeOrLog(media, failureText);
            QMetaObject::invokeMethod(
                this, [sprite = std::move(sprite), picture] { sprite.Settle(picture); },
                Qt::QueuedConnection);
        });
    };
    // With `this` as the owner, no decoding starts once the cache is gone.
    ImageLoaderAdapter::GetImageAsync(Utilities::GetCachePath(), image, encoding, {}, this, decode);
}
