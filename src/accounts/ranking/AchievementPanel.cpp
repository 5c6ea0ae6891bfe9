/*
 * Rebuilds the list at each showing. Two passes over the catalogue put the obtained rows before
 * the locked ones and keep the catalogue's order within each group.
 */
#include "accounts/ranking/AchievementPanel.h"

#include "shell/Screens.h"

void AchievementPanel::OnShown(const Datas&) {
    const User* user = Config().SignedInUser();
    // With nobody signed in the list is empty, so every achievement is drawn as locked.
    const QStringList obtained = user ? user->achievements : QStringList();

    container->Clear();
    for (const Achievement& achievement : Config().achievements)
        if (obtained.contains(achievement.id)) achievement.SpawnInParent(container, obtainedTemplate);
    for (const Achievement& achievement : Config().achievements)
        if (!obtained.contains(achievement.id)) achievement.SpawnInParent(container, lockedTemplate);
    if (Config().achievements.empty()) container->Spawn(emptyTemplate);
}
