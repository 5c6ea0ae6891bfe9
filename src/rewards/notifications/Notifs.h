#pragma once

#include "platform/json/Json.h"

class QQmlComponent;
class SceneObject;

/// A notification, as the full list shows it.
struct Notification {
    enum Type { DuelRequest, FriendRequest, AchievementWon, Picture, FromPlayer, Message };

    /// By `type`: the id of an avatar or of an achievement, or an image with its encoding.
    QString imagedata, imagedata_encoding;
    QString id;
    int type = 0;
    QString name, desc, info, data, color;

    /// A request can be accepted or denied.
    bool IsRequest() const { return type == DuelRequest || type == FriendRequest; }
    /// The full row. One that is not `interactable` only leads to the full list.
    SceneObject* SpawnInParent(SceneObject* parent, QQmlComponent* rowTemplate, bool interactable) const;
};
BOOST_DESCRIBE_STRUCT(Notification, (),
                      (imagedata, imagedata_encoding, id, type, name, desc, info, data, color))

/// A notification, as it is pushed and as Jubo tells it in a bubble.
struct Notifs : Notification {
    using Notification::SpawnInParent;
    /// The bubble row, whose button removes it.
    SceneObject* SpawnInParent(SceneObject* parent, QQmlComponent* bubbleTemplate) const;
};
BOOST_DESCRIBE_STRUCT(Notifs, (Notification), ())
