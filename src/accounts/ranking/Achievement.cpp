/*
 * Finds achievements in the configuration's catalogue and draws them as rows, with badges obtained
 * through the sprite cache.
 */
#include "accounts/ranking/Achievement.h"

#include "shell/Screens.h"
#include "shell/media/SpriteCache.h"

const Achievement* Achievement::Get(const QString& id) {
    return ArrayUtil::FindById(Config().achievements, id);
}

Sprite Achievement::GetSpriteImageAsync() const {
    // `spriteImage` is mutable so that a const entry of the catalogue can still pass it to be
    // filled.
    return SpriteCache::GetAsync(spriteImage, image, image_encoding, "Couldn't get achievement sprite :: ");
}

void Achievement::OnObjectLoadedCallback() const {
    SpriteCache::Prefetch(image, image_encoding);
}

// The template must hold both widgets under these paths, as the lookups are used without a null
// test.
void Achievement::SpawnInParent(SceneObject* parent, QQmlComponent* rowTemplate) const {
    const SceneObject* row = parent->Spawn(rowTemplate);
    row->Find<Label>("VerticalLayout/NameText")->SetText(name);
    row->Find<Image>("BadgeImage")->SetSprite(GetSpriteImageAsync());
}
