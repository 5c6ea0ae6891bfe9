#pragma once

#include "platform/net/HttpTransport.h"
#include "shell/link/RequestResult.h"
#include "shell/link/Settlement.h"

class QObject;

/// The steps that every way of signing in shares.
namespace SignIn {

using Reply = RequestResult<QString>;

inline constexpr auto AuthenticationFailed = "Une erreur est survenue lors de l'authentification";

/// A response that cannot be read is a refusal without a message.
Reply Read(const HTTPResponse& response);

/// Keeps the token and the user id of a successful reply.
/// False, with nothing stored, for a refusal or for data that is not the two joined by "###".
bool Store(const Reply& reply);
/// `Store`, which also marks the app as connected.
bool Accept(const Reply& reply);
/// `Accept` for the Facebook and Apple buttons, where a ban or a maintenance stops even a success.
/// It tells the player the outcome.
bool AcceptOutside(const Reply& reply);
/// Set when the outside account has no JuboLark account yet: the with-e-mail flag of its sign-up.
std::optional<bool> AsksToRegister(const Reply& reply);

/// Opens the blocking notice when the message announces a ban or a maintenance, and tells whether it did.
bool ShowBanOrMaintenance(const QString& message);
/// What to tell the player after `Accept`: a success that could not be used must not read as one.
void ShowOutcome(const Reply& reply, bool accepted);
/// The server's reason, or words of our own when it gave none.
void ShowRegistrationRefusal(const Reply& reply);

/// Makes every screen forget the previous user, then loads the new one.
void Finish();

/// Rules on a sign-up whose reply was lost by signing in as its account would, through `signIn`: the account
/// was made when that brings sign-in data, and was not when it is refused or asks for a sign-up. The answer
/// is kept in `answer`, for the sign-up to go on with as after its own reply.
Settlement::Judge BySignIn(std::function<void(std::function<void(const HTTPResponse&)>)> signIn,
                           std::shared_ptr<HTTPResponse> answer);
/// `BySignIn` with its user name and password.
Settlement::Judge ByLogin(Asker asker, const QString& username, const QString& password,
                          std::shared_ptr<HTTPResponse> answer);
inline constexpr auto Registered = "Votre compte a bien été créé.";
inline constexpr auto NotRegistered = "Votre compte n'a pas été créé. Vous pouvez réessayer.";

/// The stored credential pairs, in the order they are tried.
enum class Pair { Facebook, Apple, AppToken };

std::optional<Pair> FirstStoredPair();
void ClearPair(Pair pair);
/// The service is down for a while: the credentials are not at fault.
bool IsMaintenance(const QString& message);

/// Signs in again with a stored pair. `done` learns whether that worked; new sign-in data is then stored,
/// and a refusal clears the pair, unless it comes from a maintenance.
/// A reply that says nothing of the pair gives `unreadable` instead.
void Resume(Pair pair, Asker asker, std::function<void(bool accepted, const Reply&)> done,
            std::function<void()> unreadable);

}  // namespace SignIn
