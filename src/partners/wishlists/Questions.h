#pragma once

#include "partners/wishlists/WishQuestion.h"

/// A wish-list question, of the product or of a space.
struct Questions : WishQuestion {
    Sprite GetSpriteImageAsync() const;
    void SpawnInParent(SceneObject* parent, QQmlComponent* choiceTemplate,
                       QQmlComponent* resultTemplate) const;
};
BOOST_DESCRIBE_STRUCT(Questions, (WishQuestion), ())

/// A wish-list question whose vote names the current space.
struct PartnerQuestion : WishQuestion {
    Sprite GetSpriteImageAsync() const;
    void SpawnInParent(SceneObject* parent, QQmlComponent* choiceTemplate,
                       QQmlComponent* resultTemplate) const;
};
BOOST_DESCRIBE_STRUCT(PartnerQuestion, (WishQuestion), ())
