#pragma once

#include "platform/json/Json.h"
#include "platform/widgets/Sprite.h"

class QQmlComponent;
class SceneObject;

/// An entry of the achievement catalogue.
struct Achievement {
    QString image_encoding, image, id, name;
    /// The avatar it unlocks; empty for none.
    QString avatar;
    mutable Sprite spriteImage;

    static const Achievement* Get(const QString& id);

    Sprite GetSpriteImageAsync() const;
    void OnObjectLoadedCallback() const;
    void SpawnInParent(SceneObject* parent, QQmlComponent* rowTemplate) const;
};
BOOST_DESCRIBE_STRUCT(Achievement, (), (image_encoding, image, id, name, avatar))
