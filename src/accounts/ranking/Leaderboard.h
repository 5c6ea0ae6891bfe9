/*
 * Holds one entry of the server's ranking and draws it as a row.
 */
#pragma once

#include "platform/json/Json.h"

class QQmlComponent;
class SceneObject;

/// One ranked user.
struct Leaderboard {
    // `league` holds an id; the name and colour come from the catalogue.
    QString avatarUser, league, username;
    int points = 0, order = 0;

    void SpawnInParent(SceneObject* parent, QQmlComponent* rowTemplate) const;
};
BOOST_DESCRIBE_STRUCT(Leaderboard, (), (avatarUser, league, username, points, order))
