/*
 * Picks the announcements due for this user and app version, and builds the page of each. GetAll
 * drops those without an id or already viewed, then compares the version bounds as lists of
 * numbers. The viewed ids come from the user, whose list AnnouncementModal extends on closing.
 */
#include "partners/news/Announcement.h"

#include "platform/services/Application.h"
#include "shell/Screens.h"
#include "shell/media/SpriteCache.h"

namespace {

/// The numbers of a dotted version without its trailing zeros, so that lists compare as versions do.
std::vector<uint> VersionPieces(const QString& version) {
    std::vector<uint> pieces;
    // "1.10.0" ends up as {1, 10}, which sorts after {1, 9}, where plain text would sort before;
    // "0" ends up as an empty list. An empty piece, as in "1..2", is not a number and throws.
    for (const QString& piece : version.split('.')) {
        bool isNumber = false;
        pieces.push_back(piece.toUInt(&isNumber));
        if (!isNumber) throw Failure("unreadable version " + version);
    }
    while (!pieces.empty() && pieces.back() == 0) pieces.pop_back();
    return pieces;
}

bool IsMeantFor(const Announcement& announcement, const std::vector<uint>& app) {
    const QString &min = announcement.trigger_version_min, &max = announcement.trigger_version_max;
    // An empty text would throw, hence the "0", whose empty list is below every version with a
    // non-zero number. With a minimum of "1.2", app 1.2.0 gives an equal list and is left out,
    // while 1.2.1 passes.
    const bool isAboveMin = VersionPieces(min.isEmpty() ? "0" : min) < app;
    const bool isBelowMax = max.isEmpty() || app < VersionPieces(max);
    return isAboveMin && isBelowMax;
}

}  // namespace

std::vector<Announcement> Announcement::GetAll() {
    if (Config().announcements.empty()) return {};
    try {
        const auto app = VersionPieces(Application::Get().version);
        const QStringList& viewed = Config().RequireUser().announcementsViewed;
        std::vector<Announcement> due;
        for (const Announcement& announcement : Config().announcements) {
            // Skipped before the bounds are parsed, so an unreadable bound matters only in an
            // announcement not yet seen.
            if (announcement.id.isEmpty() || viewed.contains(announcement.id)) continue;
            if (IsMeantFor(announcement, app)) due.push_back(announcement);
        }
        return due;
    } catch (const Failure& failure) {
        Log::Error(QStringLiteral("Couldn't get Annoucements :: ") + failure.what());
        return {};
    }
}

Sprite Announcement::GetSpriteImage() const {
    return SpriteCache::GetSync(spriteImage, announcement_image, "B64",
                                "Couldn't get announcement sprite :: ");
}

SceneObject* Announcement::SpawnInParent(SceneObject* parent, QQmlComponent* pageTemplate) const {
    SceneObject* page = parent->Spawn(pageTemplate);
    page->Find<Label>("titreAnnonce")->SetText(announcement_name);
    page->Find<Label>("textAnnonce")->SetText(announcement_text);
    auto* picture = page->Find<Image>("AnnonceImage");
    if (!announcement_image.isEmpty()) picture->SetSprite(GetSpriteImage());
    // HasFailed is asked after SetSprite, so that a picture that could not be loaded is hidden.
    picture->SetActive(!announcement_image.isEmpty() && !picture->HasFailed());
    return page;
}
