#pragma once

#include <QString>

#include "platform/loop/Loop.h"

/// What a request does on the server, which decides whether it may be sent again.
enum class Effect {
    /// A second copy does no more than the first: it is sent again whenever its answer is lost.
    Read,
    /// The server may carry it out twice: it is sent again only when it surely never left.
    Change,
};

/// The effect of each request that the app sends, by its name on the wire. A name that it does not know is
/// taken for a change.
Effect EffectOf(const QString& request);
/// Whether the table knows the request, as docs/protocol.md names it ("loading/<index>").
bool IsClassified(const QString& request);

/// How long a change keeps its player waiting, from its first sending, whatever the network does. It waits
/// for its reply that long at most: sending it again is no way out, so once that is over its outcome is
/// unknown, and the player is told so. A test on the real clock may shorten it.
inline Seconds ChangePatience = std::chrono::minutes(3);

/// How long a read that its asker still waits for goes on being sent before that wait ends: long past a
/// server frozen for a minute, which then costs the player nothing.
constexpr Seconds ReadPatience = std::chrono::minutes(2);
