#pragma once

#include <deque>
#include <map>

#include "platform/net/SocketLink.h"
#include "shell/link/Asker.h"
#include "shell/link/RequestResult.h"
#include "shell/link/UserRefresh.h"
#include "shell/util/Singleton.h"

class ChangeWait;
struct ARGame;
struct Duel;
struct Notifs;
struct Trivia;
struct User;

/// The app's one Socket.IO connection: emits that carry the credentials, the replies they await, and
/// handlers of the server's pushes. A handler gets the event's first argument, and falls silent when its
/// owner is destroyed; a reply falls silent when its asker no longer listens.
class SocketManager : public SceneObject, public Singleton<SocketManager> {
    Q_OBJECT
    QML_ELEMENT

public:
    using Handler = std::function<void(const Json&)>;

    /// Sent with no reply awaited. Made while the link is down, it goes with the next connection, or not at
    /// all, as `whenDown` says; queued, it is named by what this returns (`SocketLink::Withdraw`). A change
    /// has the patience of one awaited: still queued past it, it is withdrawn and the player told that it was
    /// not sent; written on a connection lost before the server spoke again, its outcome is unknown, and the
    /// player is told once the record is fresh (`UnknownOutcome`).
    std::optional<SocketLink::Queued> Emit(const QString& request, Json data = Json::object(),
                                           SocketLink::WhenDown whenDown = SocketLink::WhenDown::Queue);
    /// The wire has no acknowledgement ids: the events of one name answer that name's requests in the order
    /// they were sent, one each. A request whose asker no longer listens still takes its reply, and drops it.
    /// When the connection is lost before the reply, a read is sent again as soon as the link is back, and
    /// awaits its reply there. A change is not, since the server may have carried it out: its outcome is
    /// unknown, and `reply` is never called. `UserRefresh` holds it, and what it holds, until the player's
    /// record has been asked for on the new connection. A change that is on its way already from the same
    /// asker, with the same data, is not sent again.
    ///
    /// A connection that leaves a reply unanswered while it looks up, for the reads' usual patience or for a
    /// change's `ChangePatience`, is not trusted: a reply that may still come on it would pass for the next
    /// request's of that name. The link is dropped and connects again, which ends every request awaited on
    /// it as a lost connection does; so no reply awaited on a connection outlives its patience. A read still
    /// awaited `ReadPatience` after it was first sent is given up (`Asker::GiveUp`). A change emitted
    /// while the link is down waits for it in the link's queue; when it has not gone out within
    /// `ChangePatience`, it is withdrawn from the queue, so that no copy of it can leave later, and it ends
    /// as not done (`UserRefresh::NeverSent`).
    void Emit(const QString& request, Json data, Asker asker, Handler reply);
    void Emit(const QString& request, Asker asker, Handler reply);
    /// A change that its asker settles itself when its outcome is unknown, if it still listens then.
    void Emit(const QString& request, Json data, Asker asker, Handler reply, UserRefresh::Settle settle);

    /// Every event of that name, until the owner is gone.
    void On(const QString& request, QObject* owner, Handler handler);
    /// The next event of that name only.
    void Once(const QString& request, QObject* owner, Handler handler);
    /// Hands over the first binary attachment; an event without one is ignored.
    void OnGetRaw(const QString& request, QObject* owner, std::function<void(const QByteArray&)> handler);
    /// Removes every handler of that owner. The replies it awaits are not handlers: they fall silent with
    /// their asker.
    void Off(const QObject* owner);

    template <class T>
    void On(const QString& request, QObject* owner,
            std::type_identity_t<std::function<void(const T&)>> handler) {
        On(request, owner, [handler](const Json& data) { handler(FromJson<T>(data)); });
    }

    SocketLink& Link() const { return *socket; }

    /// In real time, when the oldest emit sent from `notBefore` on that still awaits its reply was sent. None
    /// while none awaits.
    std::optional<Seconds> AwaitedSince(Seconds notBefore) const;
    /// Raised when an emit starts awaiting its reply, and when replies are taken.
    Event<> OnAwaitingChanged;

    /// Takes the server's record of the current user, as a push or a refresh brings it, and raises
    /// `OnUserUpdate`. A record of somebody else, or one that comes with nobody signed in, is ignored.
    void UpdateUser(User user);

    Event<const User&> OnUserUpdate;
    Event<const Duel&> OnDuelFound;
    Event<const Trivia&> OnTriviaStart;
    Event<const ARGame&> OnARStart;
    Event<const Notifs&> OnReceiveNotif;
    Event<const QString&> OnDisableArGame;
    Event<> OnInviteDuelDeny;

    /// While set, found duels are ignored. A found duel sets it and the duel screen clears it.
    bool duelLock = false;

protected:
    void Awake() override;
    void Start() override;

private:
    struct Listener {
        QString request;
        QPointer<QObject> owner;
        std::function<void(const SocketEvent&)> handler;
        bool once = false;
    };
    struct AwaitedReply {
        /// What was sent, without the credentials, for a read to go again.
        Json data;
        Asker asker;
        Handler reply;
        /// When it was first sent, in real time.
        Seconds sent{};
        UserRefresh::Settle settle;
        /// The player's, for a change.
        std::shared_ptr<ChangeWait> wait;
        /// For a read, the busy overlay's wait under way when it was first sent.
        std::optional<quint64> overlay;
        /// When it went out on the present connection; none while it waits for one.
        std::optional<Seconds> out;
        /// Nobody waits for it any more: it only keeps its place for its reply, until the link is dropped.
        bool givenUp = false;
        /// While it waits in the link's queue for the connection.
        std::optional<SocketLink::Queued> queued;
    };

    /// A change sent with no reply awaited, until the server speaks after it or its patience is over.
    struct Unconfirmed {
        QString request;
        Seconds sent{};
        std::optional<SocketLink::Queued> queued;
    };

    std::optional<SocketLink::Queued> Send(const QString& request, Json data, SocketLink::WhenDown whenDown);
    void Listen(Listener listener);
    void Deliver(const SocketEvent& event);
    std::optional<AwaitedReply> TakeReply(const QString& request);
    void OnLinkLost();
    /// Gives up the reads and the changes that are past their patience, drops a connection that leaves a
    /// reply overdue, and looks again when the next one falls due.
    void Review();
    /// Holds a change whose outcome is unknown until the record is fresh.
    static void HoldUnknown(AwaitedReply reply, bool refreshNow);
    /// Ends a change that never left as not done.
    static void EndNeverSent(AwaitedReply reply);
    Routine Heartbeat();
    void RegisterPushes();

    SocketLink* socket = nullptr;
    std::vector<std::shared_ptr<Listener>> listeners;
    /// For each event name, the replies awaited, in the order the requests were sent.
    std::map<QString, std::deque<AwaitedReply>> replies;
    std::vector<Unconfirmed> unconfirmed;
    /// The link has been lost since it last connected.
    bool wasLost = false;
    Timer nextReview;
};

inline SocketManager& Socket() {
    return *SocketManager::Instance();
}
