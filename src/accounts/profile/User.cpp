/*
 * Reads and raises the daily counts that the server sends as "space#count" texts, and asks for a
 * new confirmation mail. The four getters share Lookup and differ only in the list they pass.
 */
#include "accounts/profile/User.h"

#include "shell/Screens.h"
#include "shell/link/Settlement.h"

namespace {

// The whole id must match: "ab#3" is not an entry of "a".
bool IsFor(const QString& entry, const QString& ns) {
    return entry.section('#', 0, 0) == ns;
}

/// A malformed count reads as 0.
int CountOf(const QString& entry) {
    return entry.section('#', 1, 1).toInt();
}

// Runs to the end so that a later entry replaces an earlier one: "a#2", "b#1", "a#5" give 5 for
// "a". No entry gives 0.
int Lookup(const QStringList& counters, const QString& ns) {
    int count = 0;
    for (const QString& entry : counters)
        if (IsFor(entry, ns)) count = CountOf(entry);
    return count;
}

}  // namespace

int User::GetplayedTrivia(const QString& ns) const {
    return Lookup(playedTrivia, ns);
}

int User::GetWatched(const QString& ns) const {
    return Lookup(watched, ns);
}

int User::GetplayedARBasket(const QString& ns) const {
    return Lookup(playedARBasket, ns);
}

int User::GetplayedARFoot(const QString& ns) const {
    return Lookup(playedARFoot, ns);
}

void User::CountTriviaPlay(const QString& ns) {
    // Raises each entry of the space from its own count: "a#4" becomes "a#5". The sum is made in
    // 64 bits, so the largest int does not overflow.
    for (QString& entry : playedTrivia)
        if (IsFor(entry, ns)) entry = ns + '#' + QString::number(qint64(CountOf(entry)) + 1);
}

void User::SendMailConfirmation() const {
    if (validated) return;
    Busy().Show("Envoi en cours...");
    // The Gui is passed where widgets pass themselves, as a User is a plain struct. The callback
    // captures nothing of the user, who may be gone by then.
    Http().SendHTTPRequestAsJSON(
        "getMailConfirm", {{"appUUID", Config().appUUID}}, &Gui(),
        [](const HTTPResponse& response) {
            Toast::Show(Field<QString>(response.AsJson(), "message"));
            Busy().Hide();
        },
        Settlement::CannotTell(MailConfirmationUnknown));
}
