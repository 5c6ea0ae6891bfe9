/*
 * Sorts the protocol's requests into those that may be repeated freely and those that may not.
 * Both public functions search one table through Find(), which takes an exact name first and, for
 * names on the wire, falls back to the entries with a variable part. EffectOf() needs that
 * fallback, while IsClassified() goes without it, as it is asked for names in their documented
 * form. A request that the app gains needs a row here, or it counts as a change.
 */
#include "shell/link/Effects.h"

#include <array>
#include <utility>

namespace {

/// Every request of the protocol. A name that ends with a `<part>` stands for all those that start as it
/// does.
constexpr auto Table = std::to_array<std::pair<const char*, Effect>>({
    // Loading, pictures and the link's own
    {"loading", Effect::Read},
    {"loading/<index>", Effect::Read},
    {"api:get-media", Effect::Read},
    {"api:heartbeat", Effect::Read},
    // Signing in and out: a second copy only does it again
    {"login", Effect::Read},
    {"api:login", Effect::Read},
    {"logintoken", Effect::Read},
    {"fblogin", Effect::Read},
    {"applelogin", Effect::Read},
    {"api:logout", Effect::Read},
    // Lists and checks
    {"getavatars", Effect::Read},
    {"getleaderboard", Effect::Read},
    {"getnews", Effect::Read},
    {"api:getnews", Effect::Read},
    {"getpartnernews", Effect::Read},
    {"getwishlists", Effect::Read},
    {"getpartnerwishlists", Effect::Read},
    {"getcontests", Effect::Read},
    {"getpartnercontests", Effect::Read},
    {"getcontestswinner", Effect::Read},
    {"check-partner-location", Effect::Read},
    {"request-ar-game", Effect::Read},
    {"getpartnerproducts", Effect::Read},
    {"getuserproducts", Effect::Read},
    {"check-lootbox", Effect::Read},
    {"getquote", Effect::Read},
    {"api:notif-has", Effect::Read},
    {"api:notif-get", Effect::Read},
    {"get-located", Effect::Read},
    {"get-located-partner", Effect::Read},
    {"api:getfriends", Effect::Read},
    // Accounts
    {"register", Effect::Change},
    {"fbregister", Effect::Change},
    {"appleregister", Effect::Change},
    {"forgot", Effect::Change},
    {"getMailConfirm", Effect::Change},
    {"updateprofile", Effect::Change},
    {"api:send-message", Effect::Change},
    // Spaces, news and wish lists
    {"enter-namespace", Effect::Change},
    {"api:join-namespace", Effect::Change},
    {"announcements-viewed", Effect::Change},
    {"like-actu", Effect::Change},
    {"like-partner-actu", Effect::Change},
    {"vote", Effect::Change},
    {"partnerwishlistvote", Effect::Change},
    // Contests
    {"participatecontest", Effect::Change},
    {"participatecontestpartner", Effect::Change},
    {"join-ar-game", Effect::Change},
    {"sharecontestpartner", Effect::Change},
    // Games: each start counts a play or hands out tokens
    {"trivia-request", Effect::Change},
    {"trivia-answer", Effect::Change},
    {"request-regie", Effect::Change},
    {"view-regie", Effect::Change},
    {"request-ar", Effect::Change},
    {"ar-useball", Effect::Change},
    // Duels and friends
    {"api:duel-joinqueue", Effect::Change},
    {"api:duel-leavequeue", Effect::Change},
    {"api:addfriend", Effect::Change},
    {"api:deletefriend", Effect::Change},
    {"api:inviteduel", Effect::Change},
    {"api:cancelinviteduel", Effect::Change},
    {"api:duel-ready-<hash>", Effect::Change},
    {"api:duel-answer-<hash>", Effect::Change},
    {"api:duel-leave-<hash>", Effect::Change},
    {"api:duel-question-ready-<hash>", Effect::Change},
    {"api:duel-question-answer-<hash>", Effect::Change},
    {"api:duel-question-leave-<hash>", Effect::Change},
    // Rewards
    {"api:buypartnerproduct", Effect::Change},
    {"shop-usepromo", Effect::Change},
    {"shop-activate-promocode", Effect::Change},
    {"api:convert-banana", Effect::Change},
    {"get-lootbox", Effect::Change},
    {"api:notif-accept", Effect::Change},
    {"api:notif-deny", Effect::Change},
    {"api:notif-on", Effect::Change},
    {"api:notif-off", Effect::Change},
    {"get-located-content", Effect::Change},
});

// The result points into the constant table, so it stays valid and belongs to nobody; it is null
// when nothing fits.
const std::pair<const char*, Effect>* Find(const QString& request, bool asDocumented) {
    const std::pair<const char*, Effect>* longest = nullptr;
    // Starts below zero so that the first fitting prefix is taken, whatever its length.
    qsizetype longestPrefix = -1;
    for (const auto& entry : Table) {
        const QString name = entry.first;
        // The position of "<" is also the length of the fixed prefix: 8 for "loading/<index>",
        // whose prefix is "loading/". A name without a variable part gets -1 and can only match
        // exactly.
        const qsizetype part = name.endsWith('>') ? name.lastIndexOf('<') : -1;
        // An exact name wins wherever it stands in the table, even after a prefix has already
        // fitted. "loading" returns here, while "loading/3" equals no entry and ends up with
        // "loading/<index>".
        if (name == request) return &entry;
        // In documented form only equal names count, so here the loop goes on without trying a
        // prefix.
        if (asDocumented || part < 0) continue;
        // The longest prefix: "api:duel-question-ready-" before "api:duel-".
        if (request.startsWith(QStringView(name).first(part)) && part > longestPrefix)
            longest = &entry, longestPrefix = part;
    }
    return longest;
}

}  // namespace

Effect EffectOf(const QString& request) {
    const auto* entry = Find(request, false);
    // Taking an unknown name for a change is the cautious side: a change taken for a read could be
    // sent again and carried out twice, such as a purchase.
    return entry ? entry->second : Effect::Change;
}

bool IsClassified(const QString& request) {
    // "loading/<index>" is known in this form, but "loading/3" is not, although EffectOf() finds
    // an effect for it.
    return Find(request, true) != nullptr;
}
