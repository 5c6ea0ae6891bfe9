#include "shell/link/SocketManager.h"

#include "platform/services/Services.h"
#include "shell/MainManager.h"
#include "shell/config/Configuration.h"
#include "shell/link/Effects.h"
#include "shell/link/InFlight.h"
#include "shell/link/UserRefresh.h"

namespace {
constexpr Seconds HeartbeatPeriod = 10s, PushRegistrationDelay = 1s;
}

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
    Emit(request, std::move(data), std::move(asker), std::move(reply), {});
}

void SocketManager::Emit(const QString& request, Json data, Asker asker, Handler reply,
                         UserRefresh::Settle settle) {
    std::shared_ptr<ChangeWait> wait;
    if (EffectOf(request) == Effect::Change) {
        wait = ChangeWait::Begin(request + '\n' + PrintJson(data) + '\n' + asker.Name());
        if (!wait) return Log::Info(request + " is on its way already: not sent twice");
    }
    Emit(request, data);
    const quint64 number = ++emits;
    replies[request].push_back({std::move(data), std::move(asker), std::move(reply), Loop::Get().RealTime(),
                                std::move(settle), wait, number, false});
    if (wait)
        Loop::Get().AfterRealTime(this, ChangePatience, [this, request, number] { GiveUp(request, number); });
    else
        AwaitRead(request, number);
    OnAwaitingChanged.Raise();
}

void SocketManager::AwaitRead(const QString& request, quint64 number) {
    Loop::Get().AfterRealTime(this, HttpTransport::UsualPatience, [this, request, number] {
        const auto queue = replies.find(request);
        if (queue == replies.end()) return;
        const auto reply = std::ranges::find(queue->second, number, &AwaitedReply::number);
        if (reply == queue->second.end() || reply->givenUp) return;
        // A link that is down sends it again when it connects.
        if (!socket->IsConnected()) return AwaitRead(request, number);
        reply->givenUp = true;
        // Awaited since it was first sent, as the waits that began before know.
        AwaitedReply again{reply->data, reply->asker, std::exchange(reply->reply, {}), reply->sent, {}, {},
                           0,           false};
        if (!again.asker.IsListening()) {
            Log::Info("No reply to " + request + ", which nobody waits for any more");
        } else {
            // Sent again, as a read over HTTP is; the reply to the first sending, should it come, keeps its
            // place in the order and is dropped.
            Log::Info("No reply to " + request + "; sending it again");
            Emit(request, again.data);
            again.number = ++emits;
            queue->second.push_back(std::move(again));
            AwaitRead(request, emits);
        }
        OnAwaitingChanged.Raise();
    });
}

void SocketManager::GiveUp(const QString& request, quint64 number) {
    const auto queue = replies.find(request);
    if (queue == replies.end()) return;
    const auto reply = std::ranges::find(queue->second, number, &AwaitedReply::number);
    if (reply == queue->second.end()) return;
    Log::Info("No reply to " + request + ", which may have reached the server: its outcome is unknown");
    HoldUnknown(std::exchange(*reply, {}), true);
    reply->number = number;
    reply->givenUp = true;
    OnAwaitingChanged.Raise();
}

void SocketManager::HoldUnknown(AwaitedReply reply, bool refreshNow) {
    const auto overlay = reply.wait ? reply.wait->Overlay() : std::nullopt;
    auto settle = UserRefresh::WhileListening(std::exchange(reply.settle, {}), reply.asker);
    auto held = std::make_shared<AwaitedReply>(std::move(reply));
    if (refreshNow)
        UserRefresh::Instance()->AfterUnknownOutcome(std::move(held), true, overlay, std::move(settle));
    else
        UserRefresh::Instance()->Hold(std::move(held), true, overlay, std::move(settle));
}

void SocketManager::Emit(const QString& request, Asker asker, Handler reply) {
    Emit(request, Json::object(), std::move(asker), std::move(reply));
}

void SocketManager::On(const QString& request, QObject* owner, Handler handler) {
    Listen({request, owner, [handler](const SocketEvent& event) { handler(event.argument); }});
}

void SocketManager::Once(const QString& request, QObject* owner, Handler handler) {
    Listen({request, owner, [handler](const SocketEvent& event) { handler(event.argument); }, true});
}

void SocketManager::OnGetRaw(const QString& request, QObject* owner,
                             std::function<void(const QByteArray&)> handler) {
    Listen({request, owner, [handler](const SocketEvent& event) {
                if (!event.attachments.isEmpty()) handler(event.attachments.first());
            }});
}

void SocketManager::Off(const QObject* owner) {
    std::erase_if(listeners, [owner](const auto& listener) {
        if (listener->owner == owner) listener->owner = nullptr;
        return !listener->owner;
    });
}

void SocketManager::Listen(Listener listener) {
    listeners.push_back(std::make_shared<Listener>(std::move(listener)));
}

void SocketManager::Deliver(const SocketEvent& event) {
    if (event.name == "disconnect") OnLinkLost();
    // The pushes of the lost connection went with it, and so may have the replies of changes.
    if (event.name == "connect" && (std::exchange(wasLost, false) || UserRefresh::Instance()->HasFailed()))
        UserRefresh::Instance()->Refresh();

    // The listeners as they were before the reply's handler could add one.
    const auto heard = listeners;
    if (auto reply = TakeReply(event.name); reply && !reply->givenUp) {
        if (reply->wait) reply->wait->Landed();
        if (reply->asker.IsListening()) Guard([&] { reply->reply(event.argument); });
    }
    for (const auto& listener : heard) {
        if (!listener->owner || listener->request != event.name) continue;
        if (listener->once) std::erase(listeners, listener);
        Guard([&] { listener->handler(event); });
    }
}

std::optional<SocketManager::AwaitedReply> SocketManager::TakeReply(const QString& request) {
    const auto queue = replies.find(request);
    if (queue == replies.end()) return std::nullopt;
    AwaitedReply oldest = std::move(queue->second.front());
    queue->second.pop_front();
    if (queue->second.empty()) replies.erase(queue);
    OnAwaitingChanged.Raise();
    return oldest;
}

std::optional<Seconds> SocketManager::AwaitedSince(Seconds notBefore) const {
    std::optional<Seconds> oldest;
    for (const auto& [request, queue] : replies)
        for (const AwaitedReply& reply : queue)
            if (!reply.givenUp && reply.sent >= notBefore && (!oldest || reply.sent < *oldest))
                oldest = reply.sent;
    return oldest;
}

void SocketManager::OnLinkLost() {
    wasLost = true;
    // What is emitted while the link is down goes out as soon as it connects.
    for (auto queue = replies.begin(); queue != replies.end();) {
        const QString& request = queue->first;
        if (EffectOf(request) == Effect::Read) {
            // The lost connection's replies went with it: each read still wanted goes again, once.
            std::erase_if(queue->second, [](const AwaitedReply& reply) {
                return reply.givenUp || !reply.asker.IsListening();
            });
            for (const AwaitedReply& reply : queue->second) Emit(request, reply.data);
            queue = queue->second.empty() ? replies.erase(queue) : std::next(queue);
            continue;
        }
        for (AwaitedReply& reply : queue->second)
            if (!reply.givenUp) HoldUnknown(std::move(reply), false);
        queue = replies.erase(queue);
    }
    OnAwaitingChanged.Raise();
}
