/*
 * Runs the socket link: emits requests, matches replies to them by name alone, and passes events
 * to listeners. `Emit` with a handler queues an `AwaitedReply` under the request's name in
 * `replies`; a change emitted without one is followed in `unconfirmed`. `Deliver` receives the
 * link's events, gives each to the oldest entry of its name, then to the listeners. `Review`
 * applies the time limits and sets its own next run, while `OnLinkLost` sorts what a lost
 * connection leaves behind: reads are sent again, changes sent on it are held as unknown.
 */
#include "shell/link/SocketManager.h"

#include "platform/services/Services.h"
#include "platform/services/Toast.h"
#include "shell/MainManager.h"
#include "shell/config/Configuration.h"
#include "shell/link/Effects.h"
#include "shell/link/InFlight.h"
#include "shell/link/UnknownOutcome.h"
#include "shell/link/UserRefresh.h"
#include "shell/navigation/LoadingIndicator.h"

namespace {
constexpr Seconds HeartbeatPeriod = 10s, PushRegistrationDelay = 1s;
}

void SocketManager::Awake() {
    if (!Register()) return;
    socket = &Services::Get<SocketLink>();
    // Subscribed before the link opens, so that its first events are not missed.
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
        // Dropped while the link is down: queued ones would pile up, six for a minute's outage,
        // and go out together on reconnection.
        Emit("api:heartbeat", Json::object(), SocketLink::WhenDown::Drop);
    }
}

std::optional<SocketLink::Queued> SocketManager::Emit(const QString& request, Json data,
                                                      SocketLink::WhenDown whenDown) {
    const auto queued = Send(request, std::move(data), whenDown);
    // A change with no ticket while the link is down was not taken at all, so there is nothing to
    // follow.
    if (EffectOf(request) == Effect::Change && (queued || socket->IsConnected())) {
        unconfirmed.push_back({request, Loop::Get().RealTime(), queued});
        Review();
    }
    return queued;
}

std::optional<SocketLink::Queued> SocketManager::Send(const QString& request, Json data,
                                                      SocketLink::WhenDown whenDown) {
    // Added to this copy only. The data kept for a resend stays without them, so a read sent again
    // carries the values current at that time.
    data["appToken"] = Config().appToken;
    data["appUUID"] = Config().appUUID;
    return socket->Emit(request, PrintJson(data), whenDown);
}

void SocketManager::Emit(const QString& request, Json data, Asker asker, Handler reply) {
    Emit(request, std::move(data), std::move(asker), std::move(reply), {});
}

void SocketManager::Emit(const QString& request, Json data, Asker asker, Handler reply,
                         UserRefresh::Settle settle) {
    std::shared_ptr<ChangeWait> wait;
    std::optional<quint64> overlay;
    if (EffectOf(request) == Effect::Change) {
        // Claimed before `Send`, so that a duplicate is never emitted. The key is made from the
        // data before `Send` adds its fields.
        wait = ChangeWait::Begin(request, PrintJson(data).toUtf8(), asker);
        if (!wait) return Log::Info(request + " is on its way already: not sent twice");
    } else {
        overlay = LoadingIndicator::WaitUnderWay();
    }
    const auto queued = Send(request, data, SocketLink::WhenDown::Queue);
    const Seconds now = Loop::Get().RealTime();
    // Emitted while the link is down, it goes out as soon as it connects.
    const auto out = socket->IsConnected() ? std::optional(now) : std::nullopt;
    AwaitedReply awaited{.data = std::move(data),
                         .asker = std::move(asker),
                         .reply = std::move(reply),
                         .sent = now,
                         .settle = std::move(settle),
                         .wait = std::move(wait),
                         .overlay = overlay,
                         .out = out,
                         .queued = queued};
    // The queue was full: it will never leave.
    if (awaited.wait && !out && !queued) return EndNeverSent(std::move(awaited));
    // Added at the back, because `TakeReply` gives the next reply of that name to the front.
    replies[request].push_back(std::move(awaited));
    Review();
    OnAwaitingChanged.Raise();
}

// Ends what has outlasted its patience, then sets one timer for the earliest limit still ahead. It
// runs after each change to what is awaited, and can be called at any time, since it works from
// the clock alone.
void SocketManager::Review() {
    nextReview.Cancel();
    const Seconds now = Loop::Get().RealTime();
    const bool connected = socket->IsConnected();
    std::optional<Seconds> next;
    // Whether `at` has come; if not, the review looks again then.
    const auto isDue = [&](Seconds at) {
        // With `now` at 100 s, limits at 130 s and 112 s leave `next` at 112 s, so the review runs
        // again in 12 s.
        if (at <= now) return true;
        next = next ? std::min(*next, at) : at;
        return false;
    };
    // What no longer awaits, its place kept for its reply on this connection.
    const auto drop = [](AwaitedReply& reply) {
        // The blank left in the queue takes the late reply in its stead; without it, that reply
        // would go to the next request of the same name.
        AwaitedReply dropped = std::exchange(reply, {});
        reply.out = dropped.out;
        reply.givenUp = true;
        return dropped;
    };
    // The first request whose reply is overdue.
    std::optional<QString> overdue;
    // Collected here and ended after the loops, since ending them may emit again and alter
    // `replies` under the iterators.
    std::vector<std::pair<QString, AwaitedReply>> ended, neverSent;
    for (auto queue = replies.begin(); queue != replies.end();) {
        const QString& request = queue->first;
        const bool isRead = EffectOf(request) == Effect::Read;
        const Seconds patience = isRead ? HttpTransport::UsualPatience : ChangePatience;
        for (auto reply = queue->second.begin(); reply != queue->second.end();) {
            // Counted from when the request went out, not from when it was emitted. `isDue` comes
            // before `!overdue`, so that later limits still count towards `next` once one request
            // is found overdue.
            if (reply->out && connected && isDue(*reply->out + patience) && !overdue) overdue = request;
            if (reply->givenUp) {
                ++reply;
            } else if (isRead && isDue(reply->sent + ReadPatience)) {
                Log::Info("No reply to " + request + ": given up");
                ended.emplace_back(request, drop(*reply++));
            } else if (!isRead && !reply->out && isDue(reply->sent + ChangePatience)) {
                // Only a change that has not gone out ends here by its age. One already out waits
                // for its reply or for `OnLinkLost`. A successful withdrawal is what proves that
                // it never left.
                if (reply->queued && socket->Withdraw(*reply->queued)) {
                    // No reply will come for it, so it keeps no place.
                    Log::Info("No link for " + request + ": withdrawn, never sent");
                    neverSent.emplace_back(request, std::move(*reply));
                    reply = queue->second.erase(reply);
                } else {
                    // It is on its way, but its wait ends as for one that had gone out.
                    Log::Info("No reply to " + request +
                              ", which may reach the server: its outcome is unknown");
                    ended.emplace_back(request, drop(*reply++));
                }
            } else {
                ++reply;
            }
        }
        // No empty queue may stay in `replies`: `TakeReply` takes the front without looking.
        queue = queue->second.empty() ? replies.erase(queue) : std::next(queue);
    }
    std::erase_if(unconfirmed, [&](const Unconfirmed& change) {
        if (!isDue(change.sent + ChangePatience)) return false;
        // Only a change withdrawn from the queue is told as not sent; the others leave the list
        // without a word.
        if (change.queued && socket->Withdraw(*change.queued)) {
            Log::Info("No link for " + change.request + ": withdrawn, never sent");
            Toast::Show(UserRefresh::ToldNeverSent);
        }
        return true;
    });
    // Set before the endings below, since one of them may emit: the review that this brings then
    // replaces the timer.
    if (next) nextReview = Loop::Get().AfterRealTime(this, *next - now, [this] { Review(); });
    for (auto& [request, reply] : ended) {
        if (reply.out && connected && !overdue) overdue = request;
        // A wait is held by changes only, so this parts them from reads.
        if (reply.wait) {
            HoldUnknown(std::move(reply), true);
        } else {
            reply.asker.GiveUp(reply.overlay);
            reply = {};  // Its handler goes, and what it holds with it.
        }
    }
    for (auto& [request, reply] : neverSent) EndNeverSent(std::move(reply));
    if (!ended.empty() || !neverSent.empty()) OnAwaitingChanged.Raise();
    // A reply that may still come on this connection would pass for the next request's of that name.
    if (overdue && socket->IsConnected()) {
        // Asked of the socket again, as the endings above may have taken time or touched the link
        // since `connected` was read.
        Log::Info("No reply to " + *overdue + " on a link that looks up: connecting again");
        socket->Reconnect();
    }
}

// The overlay, the settling and the deadline are taken before `reply` is moved away. `refreshNow`
// is false after a lost link, where `Deliver` refreshes the record on the next connection.
void SocketManager::HoldUnknown(AwaitedReply reply, bool refreshNow) {
    const auto overlay = reply.wait ? reply.wait->Overlay() : std::nullopt;
    auto settle = UserRefresh::WhileListening(std::exchange(reply.settle, {}), reply.asker);
    const Seconds deadline = reply.sent + ChangePatience;
    UnknownOutcome::Hold(std::make_shared<AwaitedReply>(std::move(reply)), overlay, std::move(settle),
                         deadline, refreshNow);
}

void SocketManager::EndNeverSent(AwaitedReply reply) {
    const auto overlay = reply.wait ? reply.wait->Overlay() : std::nullopt;
    auto settle = UserRefresh::WhileListening(std::exchange(reply.settle, {}), reply.asker);
    // Read before the move below leaves `reply` empty.
    const bool awaited = reply.asker.IsListening();
    UserRefresh::NeverSent(std::make_shared<AwaitedReply>(std::move(reply)), awaited, overlay,
                           std::move(settle));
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
    // An event that brings no attachment does not reach the handler.
    Listen({request, owner, [handler](const SocketEvent& event) {
                if (!event.attachments.isEmpty()) handler(event.attachments.first());
            }});
}

void SocketManager::Off(const QObject* owner) {
    std::erase_if(listeners, [owner](const auto& listener) {
        // Clearing the owner matters as much as the removal: `Deliver` walks a copy of the list
        // that shares these objects, and skips those without an owner.
        if (listener->owner == owner) listener->owner = nullptr;
        return !listener->owner;
    });
}

void SocketManager::Listen(Listener listener) {
    listeners.push_back(std::make_shared<Listener>(std::move(listener)));
}

void SocketManager::Deliver(const SocketEvent& event) {
    if (event.name == "disconnect") OnLinkLost();
    // The network may have changed with the link, and spare connections opened before may lead
    // nowhere.
    if (event.name == "connect" || event.name == "disconnect") Services::Get<HttpTransport>().DropSpares();
    // The server spoke after them.
    if (event.name != "connect" && event.name != "disconnect")
        std::erase_if(unconfirmed, [](const Unconfirmed& change) { return !change.queued; });
    if (event.name == "connect") {
        // The queue has been written, so its tickets are void: from here the next event confirms
        // these changes, or a lost link leaves their outcome unknown.
        for (Unconfirmed& change : unconfirmed) change.queued.reset();
        // What was emitted while the link was down goes out now.
        for (auto& [request, queue] : replies)
            for (AwaitedReply& reply : queue) {
                // The reply's patience starts now, as the request leaves only with this
                // connection.
                if (!reply.out) reply.out = Loop::Get().RealTime();
                reply.queued.reset();
            }
        // Limits on replies are not timed while the link is down, so they are taken up here.
        Review();
    }
    // The pushes of the lost connection went with it, and so may have the replies of changes.
    if (event.name == "connect" && (std::exchange(wasLost, false) || UserRefresh::Instance()->HasFailed()))
        UserRefresh::Instance()->Refresh();

    // The listeners as they were before the reply's handler could add one.
    const auto heard = listeners;
    // An entry given up is taken all the same, so its late reply is used up here.
    if (auto reply = TakeReply(event.name); reply && !reply->givenUp) {
        if (reply->wait) reply->wait->Landed();
        if (reply->asker.IsListening()) Guard([&] { reply->reply(event.argument); });
    }
    for (const auto& listener : heard) {
        if (!listener->owner || listener->request != event.name) continue;
        // Removed before its handler runs, so that the same event arriving meanwhile does not call
        // it twice. `heard` keeps it alive for the call.
        if (listener->once) std::erase(listeners, listener);
        Guard([&] { listener->handler(event); });
    }
}

std::optional<SocketManager::AwaitedReply> SocketManager::TakeReply(const QString& request) {
    const auto queue = replies.find(request);
    // Most often a push, or a change emitted without a handler: only the listeners will hear it.
    if (queue == replies.end()) return std::nullopt;
    AwaitedReply oldest = std::move(queue->second.front());
    queue->second.pop_front();
    if (queue->second.empty()) replies.erase(queue);
    OnAwaitingChanged.Raise();
    return oldest;
}

// With `notBefore` at 20 s and requests sent at 15 s, 22 s and 30 s, the answer is 22 s. Places
// kept for late replies do not count.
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
    // Written on the lost connection, they may have reached the server or not: the record will tell.
    std::erase_if(unconfirmed, [](const Unconfirmed& change) {
        // Still in the queue, it was not written on the lost connection and goes out with the next
        // one.
        if (change.queued) return false;
        Log::Info(change.request +
                  " was sent on a link lost before the server spoke again: its outcome is unknown");
        UnknownOutcome::Hold(std::make_shared<QString>(change.request), {}, {}, change.sent + ChangePatience,
                             false);
        return true;
    });
    // What is emitted while the link is down goes out as soon as it connects.
    for (auto queue = replies.begin(); queue != replies.end();) {
        const QString& request = queue->first;
        if (EffectOf(request) == Effect::Read) {
            // The lost connection's replies went with it: each read still wanted goes again, once.
            std::erase_if(queue->second, [](const AwaitedReply& reply) {
                return reply.givenUp || !reply.asker.IsListening();
            });
            for (AwaitedReply& reply : queue->second) {
                // `sent` stays as it was, so the read's patience still runs from its first
                // emission. The ticket is not kept, since `Review` withdraws changes only.
                Send(request, reply.data, SocketLink::WhenDown::Queue);
                reply.out.reset();
            }
            queue = queue->second.empty() ? replies.erase(queue) : std::next(queue);
            continue;
        }
        for (AwaitedReply& reply : queue->second)
            if (!reply.givenUp) HoldUnknown(std::move(reply), false);
        // The places of given-up changes go too: no late reply can come from a connection that is
        // gone.
        queue = replies.erase(queue);
    }
    // Sets the timer anew, without the reply limits of the lost connection.
    Review();
    OnAwaitingChanged.Raise();
}
