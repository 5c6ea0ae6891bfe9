#pragma once

#include "platform/json/Json.h"

class QObject;

/// A started ball game.
struct ARGame {
    QString hash;
};
BOOST_DESCRIBE_STRUCT(ARGame, (), (hash))

/// Told when the reply to a game's start is lost: what the server handed out for the game is in no read.
constexpr auto GameStartUnknown =
    "Nous ne pouvons pas savoir si la partie a été lancée. Votre solde est à jour.";

/// Asks the server for a game under the busy overlay. A refusal is toasted, and the one that says the user is
/// not connected leads to the sign-in screen; otherwise the overlay goes and `onGranted` gets the reply.
void RequestGame(const QString& request, const Json& body, QObject* owner,
                 std::function<void(const Json&)> onGranted);
