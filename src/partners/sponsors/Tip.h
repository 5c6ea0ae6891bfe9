#pragma once

#include "platform/json/Json.h"

class QQmlComponent;
class SceneObject;

/// A short text to read while a video loads.
struct Tip {
    QString id, text;

    static Tip GetRandom();
};
BOOST_DESCRIBE_STRUCT(Tip, (), (id, text))

/// A quote shown with a loot box.
struct Quote {
    QString image, image_encoding, quote, auteur;

    void SpawnInParent(SceneObject* parent, QQmlComponent* cardTemplate) const;
};
BOOST_DESCRIBE_STRUCT(Quote, (), (image, image_encoding, quote, auteur))
