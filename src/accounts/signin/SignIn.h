#pragma once

#include "shell/link/RequestResult.h"

class QObject;

/// The steps that every way of signing in shares.
namespace SignIn {

using Reply = RequestResult<QString>;

/// Keeps the token and the user id of a successful reply, and marks the app as connected.
/// False, with nothing stored, for a refusal or for data that is not the two joined by "###".
bool Accept(const Reply& reply);

/// Opens the blocking notice when the message announces a ban or a maintenance, and tells whether it did.
bool ShowBanOrMaintenance(const QString& message);
/// The notice when the message calls for it, else a toast.
void ShowMessage(const QString& message);
/// What to tell the player after `Accept`: a success that could not be used must not read as one.
void ShowOutcome(const Reply& reply, bool accepted);

/// Makes every screen forget the previous user, then loads the new one.
void Finish();

/// The stored credential pairs, in the order they are tried.
enum class Pair { Facebook, Apple, AppToken };

std::optional<Pair> FirstStoredPair();
void ClearPair(Pair pair);
/// Signs in again with a stored pair. `done` learns whether that worked; new sign-in data is then stored.
/// A reply that cannot be read says nothing about the pair, and gives `unreadable` instead.
void Resume(Pair pair, QObject* owner, std::function<void(bool accepted, const Reply&)> done,
            std::function<void()> unreadable);

}  // namespace SignIn
