/*
 * Builds the cards of wish-list questions and sends their votes. Each question type binds its own
 * sending function to the shared card, which calls it with the chosen answer and an action that
 * removes the card. A vote whose outcome stays unknown is not simply reported as failed: the
 * question is looked up in the server's list, and its voted flag gives the verdict. The removal
 * action runs only for an accepted vote, so a refused one leaves the card in place for another
 * try.
 */
#include "partners/wishlists/Questions.h"

#include "shell/Screens.h"
#include "shell/link/Settlement.h"
#include "shell/media/SpriteCache.h"

namespace {

// The texts stand for accepted, refused and still unknown, in that order; `accepted` is the action
// that goes with the first.
Settlement::Endings VoteEndings(const Action& accepted) {
    return {"Votre vote a bien été pris en compte.",
            "Votre vote n'a pas été pris en compte. Vous pouvez réessayer.",
            "Nous ne pouvons pas savoir si votre vote a été pris en compte.", accepted};
}

/// Its reply lost, the vote is told by the question in the server's list: voted or not.
UserRefresh::Settle SettleUnknownVote(const QString& question, const QString& read, const Json& body,
                                      const char* listField, const Action& accepted) {
    // Only describes how to reach a verdict; Settlement::Of is given it together with the endings.
    // The captures are copies because the reply arrives after this function has returned.
    const auto judge = [=](const std::function<void(Verdict)>& rule) {
        Http().SendHTTPRequestAsJSON(read, body, &Gui(), [=](const HTTPResponse& response) {
            rule(Settlement::ByFlag(ArrayField<WishQuestion>(response.AsJson(), listField), question,
                                    &WishQuestion::question, &WishQuestion::voted));
        });
    };
    return Settlement::Of(judge, VoteEndings(accepted));
}

/// A space's cards vote as the product's do, so their vote is told by the space's list when the product's
/// does not hold the question.
UserRefresh::Settle SettleUnknownVoteOfACard(const QString& question, const Action& accepted) {
    // Both request bodies are built when the vote is sent, so a change of space in the meantime
    // does not alter which lists are consulted.
    const Json listed{{"skip", 0}, {"limit", Settlement::WholeList}, {"appUUID", Config().appUUID}};
    const auto& space = Config().currentNamespace;
    if (!space) return SettleUnknownVote(question, "getwishlists", listed, "questions", accepted);
    const Json inSpace{{"namespace", space->id}, {"appUUID", Config().appUUID}};
    const auto judge = [=](const std::function<void(Verdict)>& rule) {
        Http().SendHTTPRequestAsJSON("getwishlists", listed, &Gui(), [=](const HTTPResponse& response) {
            const auto general = ArrayField<WishQuestion>(response.AsJson(), "questions");
            // Being in the general list is enough to decide, even with voted false. Only a
            // question missing from it leads to the second request; for example, a space's
            // question absent from "questions" is then judged by that space's "data".
            if (std::ranges::find(general, question, &WishQuestion::question) != general.end())
                return rule(
                    Settlement::ByFlag(general, question, &WishQuestion::question, &WishQuestion::voted));
            Http().SendHTTPRequestAsJSON(
                "getpartnerwishlists", inSpace, &Gui(), [=](const HTTPResponse& own) {
                    rule(Settlement::ByFlag(ArrayField<WishQuestion>(own.AsJson(), "data"), question,
                                            &WishQuestion::question, &WishQuestion::voted));
                });
        });
    };
    return Settlement::Of(judge, VoteEndings(accepted));
}

void SendVote(const QString& question, const QString& vote, const Action& removeCard) {
    // The array alternates names and values, so an entry must be added as a pair.
    const auto fields = HTTPData::AsArray({"vote", vote, "appUUID", Config().appUUID, "question", question});
    const auto accepted = [removeCard] {
        Analytics::LogEvent("vote_wishlist");
        removeCard();
    };
    Http().SendHTTPRequest(
        "vote", fields, &Gui(),
        [removeCard](const HTTPResponse& response) {
            // This path does not reuse `accepted`: it logs the event before looking at the result,
            // and calling both would log it twice.
            const auto result = RequestResult<None>::From(response.AsJson());
            Analytics::LogEvent("vote_wishlist");
            if (result.success) removeCard();
            Toast::Show(result.message);
        },
        SettleUnknownVoteOfACard(question, accepted));
}

void SendPartnerVote(const QString& question, const QString& vote, const Action& removeCard) {
    const Namespace& space = Config().RequireSpace();
    const Json body{
        {"namespace", space.id}, {"vote", vote}, {"question", question}, {"appUUID", Config().appUUID}};
    // The request names the space by its id, the analytics event by its label.
    const Json event{{"question", question}, {"vote", vote}, {"namespace", space.label}};
    const auto accepted = [=] {
        Analytics::LogEvent("vote_wishlist", event);
        removeCard();
    };
    Http().SendHTTPRequestAsJSON(
        "partnerwishlistvote", body, &Gui(),
        [=](const HTTPResponse& response) {
            const auto result = RequestResult<None>::From(response.AsJson());
            Busy().Hide();
            // Shares its action with the settling of an unknown vote, so the event and the removal
            // of the card are the same by either way.
            if (result.success) accepted();
            Toast::Show(result.message);
        },
        SettleUnknownVote(question, "getpartnerwishlists",
                          {{"namespace", space.id}, {"appUUID", Config().appUUID}}, "data", accepted));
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
    // The same card as for Questions, but its votes go through SendPartnerVote, which requires a
    // current space.
    SpawnCard(parent, choiceTemplate, resultTemplate, GetSpriteImageAsync(),
              std::bind_front(SendPartnerVote, question));
}
