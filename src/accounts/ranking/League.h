/*
 * Describes a league of the catalogue: its texts, its two encoded pictures, and the sprites made
 * from them.
 */
#pragma once

#include "platform/json/Json.h"
#include "platform/widgets/Sprite.h"

/// An entry of the league catalogue.
struct League {
    QString image, image_encoding, monkeyimage, monkeyimage_encoding, id, name, color;
    int banana = 0;
    // Mutable because Get hands out const leagues. Both are left out of the description below, as
    // they are not part of the data.
    mutable Sprite spriteImage, spriteMonkey;

    static const League* Get(const QString& id);

    Sprite GetSpriteImageSync() const;
    Sprite GetSpriteMonkeyAsync() const;
    void OnObjectLoadedCallback() const;
};
BOOST_DESCRIBE_STRUCT(League, (),
                      (image, image_encoding, monkeyimage, monkeyimage_encoding, id, name, color, banana))
