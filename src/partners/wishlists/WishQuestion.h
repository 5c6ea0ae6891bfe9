#pragma once

#include <functional>

#include "platform/json/Json.h"
#include "platform/widgets/Sprite.h"

class QQmlComponent;
class SceneObject;

/// A poll with two answers: what `Questions` and `PartnerQuestion` share.
struct WishQuestion {
    QString image, image_encoding, id, question;
    QStringList answer;
    /// The votes for each answer, as decimal texts.
    QStringList count;
    bool voted = false;
    mutable Sprite spriteImage;

    /// Each answer's share of the votes, ties going to the even number. Throws unless there are two counts.
    std::array<int, 2> Percentages() const;

protected:
    /// Posts the vote for an answer; `removeCard` is for when it is accepted.
    using Vote = std::function<void(const QString& chosen, std::function<void()> removeCard)>;

    /// Builds a `WishChoiceCard`, or a `WishResultCard` once the user has voted.
    void SpawnCard(SceneObject* parent, QQmlComponent* choiceTemplate, QQmlComponent* resultTemplate,
                   const Sprite& picture, const Vote& vote) const;
};
BOOST_DESCRIBE_STRUCT(WishQuestion, (), (image, image_encoding, id, question, answer, count, voted))
