#include "shell/link/SocketManager.h"

#include "platform/services/Services.h"
#include "shell/MainManager.h"
#include "shell/config/Configuration.h"

namespace {

constexpr Seconds HeartbeatPeriod = 10s, PushRegistrationDelay = 1s;

const Json& LostReply() {
    static const Json refusal{{"success", false},
                              {"message", "La connexion a été perdue avant la réponse du serveur"}};
    return refusal;
}

}  // namespace

void SocketManager::Awake() {
    if (!Register()) return;
    socket = &Services::Get<SocketLink>();
    socket->OnEvent.Subscribe(this, &SocketManager::Deliver);
    socket->Open({.address = QUrl(MainManager::Instance()->Endpoints().SOCKET_IO_ENDPOINT),
                  .nameSpace = "/api",
                  .reconnectionAttempts = std::numeric_limits<int>::max(),
                  .reconnectionDelay = 500ms,
                  .timeout = 10s});
}

void SocketManager::Start() {
    After(PushRegistrationDelay, [this] { RegisterPushes(); });
    StartRoutine(Heartbeat());
}

Routine SocketManager::Heartbeat() {
    for (;;) {
        co_await Wait(HeartbeatPeriod);
        Emit("api:heartbeat", Json::object(), SocketLink::WhenDown::Drop);
    }
}

void SocketManager::Emit(const QString& request, Json data, SocketLink::WhenDown whenDown) {
    data["appToken"] = Config().appToken;
    data["appUUID"] = Config().appUUID;
    socket->Emit(request, PrintJson(data), whenDown);
}

void SocketManager::Emit(const QString& request, Json data, Asker asker, Handler reply) {
    Emit(request, std::move(data));
    Add({request, nullptr, [reply](const SocketEvent& event) { reply(event.argument); }, Kind::Reply,
         std::move(asker), Loop::Get().RealTime()});
    OnAwaitingChanged.Raise();
}

void SocketManager::Emit(const QString& request, Asker asker, Handler reply) {
    Emit(request, Json::object(), std::move(asker), std::move(reply));
}

void SocketManager::On(const QString& request, QObject* owner, Handler handler) {
    Add({request, owner, [handler](const SocketEvent& event) { handler(event.argument); }});
}

void SocketManager::Once(const QString& request, QObject* owner, Handler handler) {
    Add({request, owner, [handler](const SocketEvent& event) { handler(event.argument); }, Kind::Once});
}

void SocketManager::OnGetRaw(const QString& request, QObject* owner,
                             std::function<void(const QByteArray&)> handler) {
    Add({request, owner, [handler](const SocketEvent& event) {
             if (!event.attachments.isEmpty()) handler(event.attachments.first());
         }});
}

void SocketManager::Off(const QString& request) {
    Remove([&](const Subscription& subscription) { return subscription.request == request; });
}

void SocketManager::Off(const QObject* owner) {
    Remove([&](const Subscription& subscription) { return subscription.owner == owner; });
}

void SocketManager::Add(Subscription subscription) {
    subscriptions.push_back(std::make_shared<Subscription>(std::move(subscription)));
}

void SocketManager::Remove(const std::function<bool(const Subscription&)>& unwanted) {
    // Walks a copy: releasing a handler may run code that subscribes.
    for (const auto& subscription : std::vector(subscriptions)) {
        // An awaited reply stays in its queue, so that it is not taken for the next request's.
        if (subscription->kind == Kind::Reply) continue;
        if (subscription->owner && !unwanted(*subscription)) continue;
        subscription->owner = nullptr;
        std::erase(subscriptions, subscription);
    }
}

void SocketManager::Deliver(const SocketEvent& event) {
    if (event.name == "disconnect") RefuseLostRequests();
    // The listeners as they were before the reply's handler could add one.
    const auto listeners = std::vector(subscriptions);
    if (const auto reply = TakeReply(event.name)) DeliverTo(*reply, event);
    for (const auto& subscription : listeners)
        if (subscription->kind != Kind::Reply && subscription->request == event.name)
            DeliverTo(*subscription, event);
}

std::shared_ptr<SocketManager::Subscription> SocketManager::TakeReply(const QString& request) {
    const auto oldest = std::ranges::find_if(subscriptions, [&](const auto& subscription) {
        return subscription->kind == Kind::Reply && subscription->request == request;
    });
    if (oldest == subscriptions.end()) return nullptr;
    auto reply = *oldest;
    subscriptions.erase(oldest);
    OnAwaitingChanged.Raise();
    return reply;
}

std::optional<Seconds> SocketManager::AwaitedSince(Seconds notBefore) const {
    const auto oldest = std::ranges::find_if(subscriptions, [&](const auto& subscription) {
        return subscription->kind == Kind::Reply && subscription->sent >= notBefore;
    });
    if (oldest == subscriptions.end()) return std::nullopt;
    return (*oldest)->sent;
}

void SocketManager::DeliverTo(const Subscription& subscription, const SocketEvent& event) {
    if (subscription.kind == Kind::Reply) {
        if (subscription.asker.IsListening()) Guard([&] { subscription.handler(event); });
        return;
    }
    if (!subscription.owner) return;
    if (subscription.kind == Kind::Once)
        Remove([&](const Subscription& other) { return &other == &subscription; });
    Guard([&] { subscription.handler(event); });
}

bool SocketManager::IsLost(const Json& reply) {
    return reply == LostReply();
}

void SocketManager::RefuseLostRequests() {
    // Every one of them has left: what is emitted while the link is down goes out as soon as it connects.
    SocketEvent refusal;
    refusal.argument = LostReply();
    std::vector<std::shared_ptr<Subscription>> lost;
    std::erase_if(subscriptions, [&](const auto& subscription) {
        if (subscription->kind != Kind::Reply) return false;
        lost.push_back(subscription);
        return true;
    });
    if (!lost.empty()) OnAwaitingChanged.Raise();
    for (const auto& request : lost) DeliverTo(*request, refusal);
}
