#pragma once

#include <QPointer>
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

    /// What the player did to the question here. Copies share it, so that a card built again from a copy
    /// shows it too, and a vote accepted while the card is far away from the view still removes it.
    struct Touched {
        bool removed = false;
        /// The card built last, if it is still built.
        QPointer<SceneObject> card;
    };
    std::shared_ptr<Touched> touched = std::make_shared<Touched>();

    /// Each answer's share of the votes, ties going to the even number. Throws unless there are two counts.
    std::array<int, 2> Percentages() const;

protected:
    /// Posts the vote for an answer; `removeCard` is for when it is accepted.
    using Vote = std::function<void(const QString& chosen, std::function<void()> removeCard)>;

    /// Builds a `WishChoiceCard`, or a `WishResultCard` once the user has voted; nothing once a vote from
    /// this device was accepted.
    void SpawnCard(SceneObject* parent, QQmlComponent* choiceTemplate, QQmlComponent* resultTemplate,
                   const Sprite& picture, const Vote& vote) const;
};
BOOST_DESCRIBE_STRUCT(WishQuestion, (), (image, image_encoding, id, question, answer, count, voted))
