/*
 * Builds the rows of two kinds of post. Both hand NewsItem::SpawnRow a picture, a like request and
 * a redirect; the first may change the current space before it opens a page, while the second
 * leaves the space as it is and adds its logo.
 */
#include "partners/news/Actuality.h"

#include "shell/Screens.h"
#include "shell/media/SpriteCache.h"

namespace {

void Redirect(const QString& page, const QString& spaceLabel) {
    QString redirection = "redirection_";
    if (spaceLabel == "Jubolark") {
        Config().currentNamespace.reset();
    } else {
        const auto& spaces = Config().namespaces;
        // The label must match exactly one space. With no match, or with two spaces sharing it,
        // the tap ends here: the current space is unchanged and nothing is logged.
        if (std::ranges::count(spaces, spaceLabel, &Namespace::label) != 1) return;
        Config().currentNamespace = *std::ranges::find(spaces, spaceLabel, &Namespace::label);
        redirection += spaceLabel + '_';
    }
    // For the label "Club" and the page "Shop" the event carries "redirection_Club_Shop"; when the
    // space was cleared, it is "redirection_Shop".
    Analytics::LogEvent("clic_actu_redirection", {{"redirection", QString(redirection + page)}});
    Gui().RedirectTo(page);
}

}  // namespace

Sprite Actuality::GetSpriteImageAsync() const {
    if (image.isEmpty()) return {};
    return SpriteCache::GetAsync(spriteImage, image, image_encoding, "Couldn't get actuality sprite :: ");
}

void Actuality::SpawnInParent(SceneObject* parent, QQmlComponent* rowTemplate) const {
    SpawnRow(parent, rowTemplate, GetSpriteImageAsync(), "like-actu",
             [page = page, spaceLabel = pagenamespace] { Redirect(page, spaceLabel); });
}

Sprite PartnerActuality::GetSpriteImageAsync() const {
    if (image.isEmpty()) return {};
    return SpriteCache::GetAsync(spriteImage, image, image_encoding,
                                 "Couldn't get partnerActuality sprite :: ");
}

void PartnerActuality::SpawnInParent(SceneObject* parent, QQmlComponent* rowTemplate) const {
    const SceneObject* row = SpawnRow(parent, rowTemplate, GetSpriteImageAsync(), "like-partner-actu",
                                      [page = page] { Gui().RedirectTo(page); });
    if (const auto& space = Config().currentNamespace)
        row->Find<Image>("Logo")->SetSprite(space->GetSpriteLogoAsync());
}
