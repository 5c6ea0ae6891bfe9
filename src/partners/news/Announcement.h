#pragma once

#include "platform/json/Json.h"
#include "platform/widgets/Sprite.h"

class QQmlComponent;
class SceneObject;

/// A message for the users of a range of app versions, shown once.
struct Announcement {
    QString id, announcement_name, announcement_image, announcement_text, trigger_version_max,
        trigger_version_min;
    mutable Sprite spriteImage;

    /// The announcements that are due, in catalogue order: not yet seen, and with the app's version
    /// strictly between their bounds. A version that cannot be read is logged and gives none at all.
    static std::vector<Announcement> GetAll();

    Sprite GetSpriteImage() const;
    SceneObject* SpawnInParent(SceneObject* parent, QQmlComponent* pageTemplate) const;
};
BOOST_DESCRIBE_STRUCT(Announcement, (),
                      (id, announcement_name, announcement_image, announcement_text, trigger_version_max,
                       trigger_version_min))
