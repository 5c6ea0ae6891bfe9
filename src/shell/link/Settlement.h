#pragma once

#include <algorithm>
#include <functional>
#include <vector>

#include "shell/link/UserRefresh.h"

struct User;

/// How a change whose reply was lost ended on the server, as far as the server's answers tell.
enum class Verdict { Done, NotDone, CannotTell };

/// Ends a change of unknown outcome as its reply would have. Once the player's record is fresh, the screen's
/// judge asks whatever more it needs and rules; then the screen ends as after a success and says what was
/// done, or says that it was not done, or that the answers cannot tell. Its control stays locked, and the
/// wait told, until the judge has ruled, and is free afterwards. A record that could not be brought leaves
/// the telling to the link, which says so. A change that never left the app ends as not done, at once.
///
/// A judge asks what its change touched: a purchase the player's products and the stock, a loot box
/// "check-lootbox", a vote the questions, a friend deleted the friends, a zone's claim the zones, a sign-up a
/// sign-in with its credentials. A participation is told by the balance (`ByBalance`), a code by what it
/// gives (`ByGift`), a conversion by its pineapples, a profile by its fields; a quiz answer, a game's start,
/// a message, an invitation or the duel search never can be (`CannotTell`).
namespace Settlement {

/// How many records a judge's read of a list asks for, to have it whole in one answer.
constexpr int WholeList = 1000;

/// Rules once, through its argument, after asking what it needs.
using Judge = std::function<void(std::function<void(Verdict)> rule)>;

/// What the screen says and does at each ending. An ending that its judge never rules needs no text.
struct Endings {
    /// Told once `onDone` has ended the screen as after a success.
    QString done;
    /// Told when it was not made: the control is free to try again.
    QString notDone;
    /// Told when the server's answers cannot tell, with the fresh figures on view.
    QString cannotTell;
    Action onDone = {}, onNotDone = {}, onCannotTell = {};
};

UserRefresh::Settle Of(Judge judge, Endings endings);
/// For a change that no answer of the server's can tell: says so, and frees its control.
UserRefresh::Settle CannotTell(QString told, Action then = {});

/// By a list of the server's in which the change sets a flag on one record: done when the list holds the
/// record flagged, not done when it holds it unflagged, and cannot tell without it.
template <class Record, class Key, class KeyOf, class Flag>
Verdict ByFlag(const std::vector<Record>& listed, const Key& key, KeyOf keyOf, Flag flag) {
    const auto found = std::ranges::find(listed, key, keyOf);
    if (found == listed.end()) return Verdict::CannotTell;
    return std::invoke(flag, *found) ? Verdict::Done : Verdict::NotDone;
}

/// A judge that needs nothing but the fresh record.
Judge ByRecord(std::function<Verdict(const User&)> judge);
/// By the balance against `before`, the one at the tap: `change` bananas more (or fewer, when negative) is
/// done, none is not done, anything else cannot tell, nor can a change of nothing.
Judge ByBalance(qint64 before, qint64 change);
/// By what a code can give, against the record at the tap: more bananas, or a joker or boost newly dated,
/// is done; the same record is not done; anything else cannot tell.
Judge ByGift(const User& before);

}  // namespace Settlement
