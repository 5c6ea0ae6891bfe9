/*
 * Keeps a list of avatars and the index of the one on show. Either the server's free avatars or
 * the whole catalogue fills the list, and both ways, like the arrows, end in the one method that
 * updates the picture, the lock, the achievement and the caption together. The lock's visibility
 * is also the state that `IsLocked` reads, so it must be up to date before anything asks.
 */
#include "accounts/profile/AvatarCarousel.h"

#include "shell/Screens.h"

namespace {

QString AchievementThatUnlocks(const QString& avatarId) {
    const auto found = std::ranges::find(Config().achievements, avatarId, &Achievement::avatar);
    return found == Config().achievements.end() ? QString() : found->name;
}

}  // namespace

void AvatarCarousel::LoadFreeAvatars(Action onLoaded) {
    Http().SendHTTPRequest("getavatars", {}, this, [this, onLoaded](const HTTPResponse& response) {
        const auto reply = RequestResult<std::vector<Avatar>>::From(response.AsJson());
        if (!reply.success) return;
        avatars = reply.data;
        std::erase_if(avatars, [](const Avatar& entry) { return !entry.free; });
        DisplayCurrentAvatarAsync(0);
        onLoaded();
    });
}

void AvatarCarousel::ShowCatalogue(const User& user) {
    avatars = Config().avatars;
    // False sorts before true, which puts the avatars to earn ahead of the free ones; a stable
    // sort keeps the catalogue's order within each group.
    std::ranges::stable_sort(avatars, {}, &Avatar::free);
    owned = user.avatars;
    owned << user.avatar;  // What the user already wears never stands in the way of a save.
    for (qsizetype index = 0; index < std::ssize(avatars); ++index)
        if (avatars[index].id == user.avatar) currentIndex = index;
    DisplayCurrentAvatarAsync(currentIndex);
}

void AvatarCarousel::DisplayCurrentAvatarAsync(qsizetype index) {
    const qsizetype count = std::ssize(avatars);
    // Wraps around at both ends: with 5 avatars, index -1 gives (-1 + 5) % 5 = 4, and index 5
    // gives 0. Adding the count once is enough because the arrows move a single step. An empty
    // list keeps index 0 and shows nothing.
    currentIndex = count > 0 ? (index + count) % count : 0;
    const Avatar* shown = count > 0 ? &avatars[currentIndex] : nullptr;
    avatar->SetSprite(shown ? shown->GetSpriteAsync() : Sprite());
    locked->SetActive(shown && !shown->free && !owned.contains(shown->id));
    // Must follow the line that sets the lock, since `IsLocked` reads it. With no avatar on show
    // the lock is off, so `shown` is not dereferenced here.
    achievement->SetText(IsLocked() ? AchievementThatUnlocks(shown->id) : QString());
    // The arrows say where they go, and the picture which avatar is chosen.
    avatar->SetCaption(shown ? QStringLiteral("Avatar %1 sur %2%3")
                                   .arg(currentIndex + 1)
                                   .arg(count)
                                   .arg(IsLocked() ? ", verrouillé" : "")
                             : QString());
}
