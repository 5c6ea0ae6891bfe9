#include "partners/wishlists/Questions.h"

#include "shell/Screens.h"
#include "shell/media/SpriteCache.h"

namespace {

void SendVote(const QString& question, const QString& vote, const Action& removeCard) {
    const auto fields = HTTPData::AsArray({"vote", vote, "appUUID", Config().appUUID, "question", question});
    Http().SendHTTPRequest("vote", fields, &Gui(), [removeCard](const HTTPResponse& response) {
        const auto result = RequestResult<None>::From(response.AsJson());
        Analytics::LogEvent("vote_wishlist");
        if (result.success) removeCard();
        Toast::Show(result.message);
    });
}

void SendPartnerVote(const QString& question, const QString& vote, const Action& removeCard) {
    const Namespace& space = Config().RequireSpace();
    const Json body{
        {"namespace", space.id}, {"vote", vote}, {"question", question}, {"appUUID", Config().appUUID}};
    const Json event{{"question", question}, {"vote", vote}, {"namespace", space.label}};
    Http().SendHTTPRequestAsJSON("partnerwishlistvote", body, &Gui(), [=](const HTTPResponse& response) {
        const auto result = RequestResult<None>::From(response.AsJson());
        Busy().Hide();
        if (result.success) {
            Analytics::LogEvent("vote_wishlist", event);
            removeCard();
        }
        Toast::Show(result.message);
    });
}

}  // namespace

Sprite Questions::GetSpriteImageAsync() const {
    return SpriteCache::GetAsync(spriteImage, image, image_encoding, "Couldn't get question sprite :: ");
}

void Questions::SpawnInParent(SceneObject* parent, QQmlComponent* choiceTemplate,
                              QQmlComponent* resultTemplate) const {
    SpawnCard(parent, choiceTemplate, resultTemplate, GetSpriteImageAsync(),
              std::bind_front(SendVote, question));
}

Sprite PartnerQuestion::GetSpriteImageAsync() const {
    return SpriteCache::GetAsync(spriteImage, image, image_encoding,
                                 "Couldn't get partnerQuestion sprite :: ");
}

void PartnerQuestion::SpawnInParent(SceneObject* parent, QQmlComponent* choiceTemplate,
                                    QQmlComponent* resultTemplate) const {
    SpawnCard(parent, choiceTemplate, resultTemplate, GetSpriteImageAsync(),
              std::bind_front(SendPartnerVote, question));
}
