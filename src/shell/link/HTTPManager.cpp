/*
 * Posts form and JSON requests to the configured endpoint and decides from each outcome whether to
 * hand the reply over, send again or end the request. Both public senders build a shared `Request`
 * for `Begin`, which records it as waiting and calls `Send`; the transport's completion then
 * settles it or schedules the next `Send`. Whichever path ends a request sets `isOver` and takes
 * its entry out of `waiting`, so that late completions and timers pass without effect. Without a
 * response, a read is repeated, and a change only if it surely never left.
 */
#include "shell/link/HTTPManager.h"

#include "platform/services/Services.h"
#include "platform/services/Toast.h"
#include "shell/MainManager.h"
#include "shell/link/InFlight.h"
#include "shell/link/UnknownOutcome.h"
#include "shell/link/UserRefresh.h"
#include "shell/navigation/LoadingIndicator.h"

namespace {
// The delay doubles from one to the other: 250 ms, 500 ms, 1 s, 2 s, 4 s, then 5 s each time. The
// first value also tells `Send` that it is handling the first failure, so the resending is logged
// once.
constexpr Seconds FirstResendDelay = 250ms, LongestResendDelay = 5s;
}  // namespace

// One post, from its first sending to its end. The completion and the resend timer share its
// ownership, while the patience timer of a read only watches it.
struct HTTPManager::Request {
    QString name;
    QByteArray contentType, body;
    Asker asker;
    Callback callback;
    // Set once by `Begin` and kept across resends: it is the request's key in `waiting`, and
    // `ChangePatience` counts from it.
    Seconds firstSent{};
    // Computed from `name`, so it must stay declared after it: members are initialized in the
    // order of declaration.
    Effect effect = EffectOf(name);
    /// The player's, while a change with a reply is on its way.
    std::shared_ptr<ChangeWait> wait;
    UserRefresh::Settle settle;
    /// For a read, the busy overlay's wait under way when it was first sent.
    std::optional<quint64> overlay;
    /// It has had its response, or has been given up.
    bool isOver = false;
};

std::vector<HTTPData> HTTPData::AsArray(const QStringList& keyvalues) {
    std::vector<HTTPData> pairs;
    // With five texts, `i` takes 0 and 2, then 4 + 1 < 5 fails and the fifth is left out. An empty
    // list gives no pairs.
    for (qsizetype i = 0; i + 1 < keyvalues.size(); i += 2) pairs.push_back({keyvalues[i], keyvalues[i + 1]});
    return pairs;
}

void HTTPManager::SendHTTPRequest(const QString& name, const std::vector<HTTPData>& datas, Asker asker,
                                  Callback callback, UserRefresh::Settle settle) {
    QByteArrayList fields;
    // Both sides are encoded, so that a `&` or `=` inside a value cannot split the field: `a&b`
    // travels as `a%26b`.
    for (const auto& [key, value] : datas)
        fields << QUrl::toPercentEncoding(key) + '=' + QUrl::toPercentEncoding(value);
    Begin(std::make_shared<Request>(Request{.name = name,
                                            .contentType = "application/x-www-form-urlencoded",
                                            .body = fields.join('&'),
                                            .asker = asker,
                                            .callback = std::move(callback),
                                            .settle = std::move(settle)}));
}

void HTTPManager::SendHTTPRequestAsJSON(const QString& name, const Json& data, Asker asker, Callback callback,
                                        UserRefresh::Settle settle) {
    // Stays empty without a callback, because `Begin` and `Send` test the callback to know whether
    // a reply is awaited; a wrapper around nothing would pass for one.
    Callback guarded;
    // Without a callback, nobody waits for the reply.
    if (callback)
        guarded = [callback = std::move(callback)](const HTTPResponse& response) {
            try {
                callback(response);
            } catch (const std::exception& failure) {
                Toast::Show(QStringLiteral(
                                "Erreur lors du chargement du namespace. Veuillez réessayer plus tard :: ") +
                            failure.what());
                throw;  // Logged by the caller, which also takes the busy overlay away.
            }
        };
    Begin(std::make_shared<Request>(Request{.name = name,
                                            .contentType = "application/json",
                                            .body = PrintJson(data).toUtf8(),
                                            .asker = asker,
                                            .callback = std::move(guarded),
                                            .settle = std::move(settle)}));
}

std::optional<Seconds> HTTPManager::SilentSince() const {
    if (waiting.empty()) return std::nullopt;
    // `waiting` is sorted, so its first entry is the oldest. With posts first sent at 10 s and 14
    // s, a last response at 12 s gives 12 s, and one at 8 s gives 10 s.
    return std::max(*waiting.begin(), lastResponse);
}

void HTTPManager::Begin(std::shared_ptr<Request> request) {
    if (request->effect == Effect::Change && request->callback) {
        // Claimed before anything is recorded, so a refused duplicate leaves no entry in `waiting`
        // and its callback is dropped uncalled. A change without a callback makes no such claim
        // and may overlap with its like.
        request->wait = ChangeWait::Begin(request->name, request->body, request->asker);
        if (!request->wait) return Log::Info(request->name + " is on its way already: not sent twice");
    }
    request->firstSent = Loop::Get().RealTime();
    waiting.insert(request->firstSent);
    if (request->effect == Effect::Read) {
        request->overlay = LoadingIndicator::WaitUnderWay();
        // Set once here and not in `Send`, so resending does not prolong a read's patience. The
        // weak pointer lets a read that has ended be freed before the timer fires.
        Loop::Get().AfterRealTime(this, ReadPatience, [this, weak = std::weak_ptr(request)] {
            if (const auto request = weak.lock()) GiveUp(*request);
        });
    }
    Send(std::move(request), FirstResendDelay);
    OnWaitingChanged.Raise();
}

void HTTPManager::GiveUp(Request& request) {
    // The read may have ended while something, such as a completion still to come, kept it alive
    // for the timer to find.
    if (request.isOver) return;
    Log::Info("No response to " + request.name + ": given up");
    request.isOver = true;
    StopWaiting(request);
    // Its callback goes uncalled, and what it holds with it.
    const Callback callback = std::exchange(request.callback, {});
    if (callback) request.asker.GiveUp(request.overlay);
}

void HTTPManager::EndNeverSent(Request& request) {
    Log::Info("No connection for " + request.name + ": given up, never sent");
    request.isOver = true;
    StopWaiting(request);
    // This and the overlay are read before the exchanges below empty the callback and the wait.
    const bool awaited = request.callback && request.asker.IsListening();
    const auto overlay = request.wait ? request.wait->Overlay() : std::nullopt;
    UserRefresh::NeverSent(std::make_shared<std::pair<Callback, std::shared_ptr<ChangeWait>>>(
                               std::exchange(request.callback, {}), std::exchange(request.wait, {})),
                           awaited, overlay,
                           UserRefresh::WhileListening(std::exchange(request.settle, {}), request.asker));
}

void HTTPManager::StopWaiting(const Request& request) {
    // Erasing through the iterator removes one entry. Erasing by value would also remove every
    // other post first sent at the same instant.
    if (const auto sent = waiting.find(request.firstSent); sent != waiting.end()) waiting.erase(sent);
    OnWaitingChanged.Raise();
}

// Makes one attempt; `resendDelay` is the pause before the next. A change that never left ends as
// soon as its next attempt would fall at or past its patience, rather than after one more pause.
void HTTPManager::Send(std::shared_ptr<Request> request, Seconds resendDelay) {
    const QUrl url(MainManager::Instance()->Endpoints().HTTP_ENDPOINT + '/' + request->name);
    const auto done = [this, alive = QPointer(this), request, resendDelay](const HTTPOutcome& outcome) {
        // The completion may outlive the manager, so this comes before any member is touched.
        if (!alive) return;
        // Counted even for a request already over: a late response still shows that the server
        // answers.
        if (outcome.response) lastResponse = Loop::Get().RealTime();
        if (request->isOver) return;
        if (outcome.response) {
            request->isOver = true;
            StopWaiting(*request);
            const Callback callback = std::exchange(request->callback, {});
            // Must precede the callback: a handler that sends the same change again would
            // otherwise be refused as a duplicate.
            if (request->wait) request->wait->Landed();
            if (callback && request->asker.IsListening()) Guard([&] { callback(*outcome.response); });
            // Kept until the handler has run, so that the player's wait covers the handling too.
            request->wait.reset();
        } else if (request->effect == Effect::Read && request->callback && !request->asker.IsListening()) {
            // Nobody waits for it any more: it is no longer sent, nor anybody's wait.
            Log::Info("No response to " + request->name + ", which nobody waits for any more");
            request->isOver = true;
            StopWaiting(*request);
        } else if (request->effect == Effect::Change && !outcome.mayHaveArrived &&
                   ((request->callback && !request->asker.IsListening()) ||
                    Loop::Get().RealTime() + resendDelay >= request->firstSent + ChangePatience)) {
            // It never left, and nobody waits for it any more, or it has waited as long as a change may.
            EndNeverSent(*request);
        } else if (!outcome.mayHaveArrived || request->effect == Effect::Read) {
            if (resendDelay == FirstResendDelay)
                Log::Info("No response to " + request->name + "; sending it again");
            Loop::Get().AfterRealTime(this, resendDelay, [this, request, resendDelay] {
                // Asked again when the timer fires, since a read may have been given up during the
                // pause.
                if (!request->isOver) Send(request, std::min(resendDelay * 2, LongestResendDelay));
            });
        } else {
            Log::Info("No response to " + request->name +
                      ", which may have reached the server: its outcome is unknown");
            request->isOver = true;
            StopWaiting(*request);
            // Taken, like the overlay, before the exchange below empties the request.
            const bool awaited = static_cast<bool>(request->callback);
            const auto overlay = request->wait ? request->wait->Overlay() : std::nullopt;
            // Its reply handler, and what that holds, such as a locked button, goes once the record is fresh,
            // or at its patience's end.
            auto waiter = std::make_shared<std::pair<Callback, std::shared_ptr<ChangeWait>>>(
                std::exchange(request->callback, {}), std::exchange(request->wait, {}));
            auto settle = UserRefresh::WhileListening(std::exchange(request->settle, {}), request->asker);
            // A change with a callback is held with a deadline counted from its first sending; one
            // without has nobody waiting, and goes straight to the refresh of the record.
            if (awaited)
                UnknownOutcome::Hold(std::move(waiter), overlay, std::move(settle),
                                     request->firstSent + ChangePatience, true);
            else
                UserRefresh::Instance()->AfterUnknownOutcome(std::move(waiter), false, overlay,
                                                             std::move(settle));
        }
    };
    // A change waits no longer than what is left of its patience, and a second at least for its answer.
    const Seconds patience =
        request->effect == Effect::Read
            ? HttpTransport::UsualPatience
            : std::max(Seconds(1s), request->firstSent + ChangePatience - Loop::Get().RealTime());
    // A kept connection may prove closed only once a request has been written to it. A read can
    // then be repeated, but a change would be left with an unknown outcome.
    const auto connection =
        request->effect == Effect::Read ? HttpTransport::Connection::Kept : HttpTransport::Connection::Fresh;
    Services::Get<HttpTransport>().Post(url, request->contentType, request->body, patience, connection, done);
}
