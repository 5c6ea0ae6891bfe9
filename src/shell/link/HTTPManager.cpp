#include "shell/link/HTTPManager.h"

#include "platform/services/Services.h"
#include "platform/services/Toast.h"
#include "shell/MainManager.h"

namespace {
constexpr Seconds FirstResendDelay = 250ms, LongestResendDelay = 5s;
}

struct HTTPManager::Request {
    QString name;
    QByteArray contentType, body;
    Asker asker;
    Callback callback;
    Seconds firstSent{};
};

std::vector<HTTPData> HTTPData::AsArray(const QStringList& keyvalues) {
    std::vector<HTTPData> pairs;
    for (qsizetype i = 0; i + 1 < keyvalues.size(); i += 2) pairs.push_back({keyvalues[i], keyvalues[i + 1]});
    return pairs;
}

void HTTPManager::SendHTTPRequest(const QString& name, const std::vector<HTTPData>& datas, Asker asker,
                                  Callback callback) {
    QByteArrayList fields;
    for (const auto& [key, value] : datas)
        fields << QUrl::toPercentEncoding(key) + '=' + QUrl::toPercentEncoding(value);
    Begin(std::make_shared<Request>(
        Request{name, "application/x-www-form-urlencoded", fields.join('&'), asker, std::move(callback)}));
}

void HTTPManager::SendHTTPRequestAsJSON(const QString& name, const Json& data, Asker asker,
                                        Callback callback) {
    auto guarded = [callback = std::move(callback)](const HTTPResponse& response) {
        try {
            if (callback) callback(response);
        } catch (const std::exception& failure) {
            Toast::Show(
                QStringLiteral("Erreur lors du chargement du namespace. Veuillez réessayer plus tard :: ") +
                failure.what());
            throw;  // Logged by the caller, which also takes the busy overlay away.
        }
    };
    Begin(std::make_shared<Request>(
        Request{name, "application/json", PrintJson(data).toUtf8(), asker, std::move(guarded)}));
}

std::optional<Seconds> HTTPManager::SilentSince() const {
    if (waiting.empty()) return std::nullopt;
    return std::max(*waiting.begin(), lastResponse);
}

void HTTPManager::Begin(std::shared_ptr<Request> request) {
    request->firstSent = Loop::Get().RealTime();
    waiting.insert(request->firstSent);
    Send(std::move(request), FirstResendDelay);
    OnWaitingChanged.Raise();
}

void HTTPManager::OnResponse(const Request& request) {
    if (const auto sent = waiting.find(request.firstSent); sent != waiting.end()) waiting.erase(sent);
    lastResponse = Loop::Get().RealTime();
    OnWaitingChanged.Raise();
}

void HTTPManager::Send(std::shared_ptr<Request> request, Seconds resendDelay) {
    const QUrl url(MainManager::Instance()->Endpoints().HTTP_ENDPOINT + '/' + request->name);
    const auto done = [this, alive = QPointer(this), request,
                       resendDelay](const std::optional<HTTPResponse>& response) {
        if (!alive) return;
        if (!response) {
            if (resendDelay == FirstResendDelay)
                Log::Info("No response to " + request->name + "; sending it again");
            Loop::Get().AfterRealTime(this, resendDelay, [this, request, resendDelay] {
                Send(request, std::min(resendDelay * 2, LongestResendDelay));
            });
        } else {
            OnResponse(*request);
            const Callback callback = std::exchange(request->callback, {});
            if (callback && request->asker.IsListening()) Guard([&] { callback(*response); });
        }
    };
    Services::Get<HttpTransport>().Post(url, request->contentType, request->body, done);
}
