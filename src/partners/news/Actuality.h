#pragma once

#include "partners/news/NewsItem.h"

/// A post of the product's own feeds, which may lead into a partner space.
struct Actuality : NewsItem {
    /// The label of the space that `page` belongs to; "Jubolark" for none.
    QString pagenamespace;

    Sprite GetSpriteImageAsync() const;
    void SpawnInParent(SceneObject* parent, QQmlComponent* rowTemplate) const;
};
BOOST_DESCRIBE_STRUCT(Actuality, (NewsItem), (pagenamespace))

/// A post of a partner space's feeds, under that space's logo.
struct PartnerActuality : NewsItem {
    Sprite GetSpriteImageAsync() const;
    void SpawnInParent(SceneObject* parent, QQmlComponent* rowTemplate) const;
};
BOOST_DESCRIBE_STRUCT(PartnerActuality, (NewsItem), ())
