#pragma once

#include "shell/link/UserRefresh.h"

struct User;

/// How a change whose reply was lost ended on the server, as far as the server's answers tell.
enum class Verdict { Done, NotDone, CannotTell };

/// Ends a change of unknown outcome as its reply would have. Once the player's record is fresh, the screen's
/// judge asks whatever more it needs and rules; then the screen ends as after a success and says what was
/// done, or says that it was not done, or that the answers cannot tell. Its control stays locked, and the
/// wait told, until the judge has ruled, and is free afterwards. A record that could not be brought leaves
/// the telling to the link, which says so.
namespace Settlement {

/// Rules once, through its argument, after asking what it needs.
using Judge = std::function<void(std::function<void(Verdict)> rule)>;

struct Endings {
    /// Told once `onDone` has ended the screen as after a success.
    QString done;
    /// Told when it was not made: the control is free to try again.
    QString notDone;
    /// Told when the server's answers cannot tell, with the fresh figures on view.
    QString cannotTell;
    Action onDone = {};
};

UserRefresh::Settle Of(Judge judge, Endings endings);

/// A judge that needs nothing but the fresh record.
Judge ByRecord(std::function<Verdict(const User&)> judge);
/// By the balance against `before`, the one at the tap: `change` bananas more (or fewer, when negative) is
/// done, none is not done, anything else cannot tell, nor can a change of nothing.
Judge ByBalance(qint64 before, qint64 change);

}  // namespace Settlement
