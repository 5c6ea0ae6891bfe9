#pragma once

#include "platform/net/SocketLink.h"
#include "shell/link/Asker.h"
#include "shell/link/RequestResult.h"
#include "shell/util/Singleton.h"

struct ARGame;
struct Duel;
struct Notifs;
struct Trivia;
struct User;

/// The app's one Socket.IO connection: emits that carry the credentials, replies, and the server's pushes.
/// A handler gets the event's first argument, and falls silent when its owner is destroyed.
class SocketManager : public SceneObject, public Singleton<SocketManager> {
    Q_OBJECT
    QML_ELEMENT

public:
    using Handler = std::function<void(const Json&)>;

    void Emit(const QString& request, Json data = Json::object(),
              SocketLink::WhenDown whenDown = SocketLink::WhenDown::Queue);
    /// The wire has no acknowledgement ids: the events of one name answer that name's requests in the order
    /// they were sent, one each. A request whose asker no longer listens still takes its reply, and drops it.
    /// When the connection is lost first, `reply` gets a refusal that says so. The request is not sent again,
    /// since the server may have carried it out.
    void Emit(const QString& request, Json data, Asker asker, Handler reply);
    void Emit(const QString& request, Asker asker, Handler reply);
    /// Whether `reply` is that refusal, and so says nothing of what the server thinks.
    static bool IsLost(const Json& reply);

    void On(const QString& request, QObject* owner, Handler handler);
    void Once(const QString& request, QObject* owner, Handler handler);
    /// Hands over the first binary attachment; an event without one is ignored.
    void OnGetRaw(const QString& request, QObject* owner, std::function<void(const QByteArray&)> handler);
    /// Removes every handler of that name, whoever registered it. A reply awaited by an emit is not a
    /// handler: it falls silent with its asker.
    void Off(const QString& request);
    /// Removes every handler of that owner.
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
    enum class Kind { Lasting, Once, Reply };
    struct Subscription {
        QString request;
        QPointer<QObject> owner;
        std::function<void(const SocketEvent&)> handler;
        Kind kind = Kind::Lasting;
        /// For a reply: who waits for it, when it is not simply the owner, and when it was asked for.
        Asker asker{};
        Seconds sent{};
    };
    void Add(Subscription subscription);
    void Remove(const std::function<bool(const Subscription&)>& unwanted);
    void Deliver(const SocketEvent& event);
    void DeliverTo(const Subscription& subscription, const SocketEvent& event);
    /// Takes the oldest reply awaited under that name out of the queue, whether its asker still listens or
    /// not.
    std::shared_ptr<Subscription> TakeReply(const QString& request);
    void RefuseLostRequests();
    Routine Heartbeat();
    void RegisterPushes();

    SocketLink* socket = nullptr;
    std::vector<std::shared_ptr<Subscription>> subscriptions;
};

inline SocketManager& Socket() {
    return *SocketManager::Instance();
}
