/*
 * Finds leagues in the configuration's catalogue and gets their two pictures through the sprite
 * cache, the league image synchronously and the monkey asynchronously.
 */
#include "accounts/ranking/League.h"

#include "shell/config/Configuration.h"
#include "shell/media/SpriteCache.h"
#include "shell/util/Utilities.h"

// Null for an id that the catalogue lacks, so callers must test the result.
const League* League::Get(const QString& id) {
    return ArrayUtil::FindById(Config().leagues, id);
}

Sprite League::GetSpriteImageSync() const {
    return SpriteCache::GetSync(spriteImage, image, image_encoding, "Couldn't get league sprite :: ");
}

Sprite League::GetSpriteMonkeyAsync() const {
    return SpriteCache::GetAsync(spriteMonkey, monkeyimage, monkeyimage_encoding,
                                 "Couldn't get monkey league sprite :: ");
}

void League::OnObjectLoadedCallback() const {
    // Uses the same data and encoding as the getters pass later.
    SpriteCache::Prefetch(image, image_encoding);
    SpriteCache::Prefetch(monkeyimage, monkeyimage_encoding);
}
