/*
 * Finds avatars in the configuration's catalogue and gets their pictures through the sprite cache.
 * Both getters hand the cache the avatar's own `_sprite`, which is mutable because catalogue
 * entries are reached through const pointers.
 */
#include "accounts/profile/Avatar.h"

#include "shell/config/Configuration.h"
#include "shell/media/SpriteCache.h"
#include "shell/util/Utilities.h"

namespace {
constexpr auto FailureText = "Couldn't get avatar sprite :: ";
}

const Avatar* Avatar::Get(const QString& id) {
    return ArrayUtil::FindById(Config().avatars, id);
}

Sprite Avatar::SpriteOf(const QString& id) {
    const Avatar* avatar = Get(id);
    return avatar ? avatar->GetSpriteAsync() : Sprite();
}

Sprite Avatar::GetSpriteSync() const {
    return SpriteCache::GetSync(_sprite, image, image_encoding, FailureText);
}

Sprite Avatar::GetSpriteAsync() const {
    return SpriteCache::GetAsync(_sprite, image, image_encoding, FailureText);
}

// Passes no `_sprite`: this only asks the cache for the picture ahead of its first display.
void Avatar::OnObjectLoadedCallback() const {
    SpriteCache::Prefetch(image, image_encoding);
}
