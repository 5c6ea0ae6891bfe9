#pragma once

#include "platform/json/Json.h"
#include "platform/widgets/Sprite.h"

/// An entry of the avatar catalogue.
struct Avatar {
    QString id, name, image_encoding, image;
    /// Every user may wear it without owning it.
    bool free = false;
    mutable Sprite _sprite;

    static const Avatar* Get(const QString& id);
    /// The picture of the catalogue's avatar with that id; no sprite when there is none.
    static Sprite SpriteOf(const QString& id);

    Sprite GetSpriteSync() const;
    Sprite GetSpriteAsync() const;
    void OnObjectLoadedCallback() const;
};
BOOST_DESCRIBE_STRUCT(Avatar, (), (id, name, image_encoding, image, free))
