#pragma once

#include "platform/json/Json.h"

class QQmlComponent;
class SceneObject;

/// One of the user's friends.
struct Friend {
    QString id, username;
    int points = 0;
    QString league, avatar;

    /// The friend's row, with its buttons to invite and to delete.
    void SpawnInParent(SceneObject* parent, QQmlComponent* rowTemplate) const;
};
BOOST_DESCRIBE_STRUCT(Friend, (), (id, username, points, league, avatar))
