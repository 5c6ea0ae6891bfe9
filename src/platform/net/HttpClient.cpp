#include "platform/net/HttpClient.h"

#include <QNetworkReply>

#include "platform/loop/Log.h"
#include "platform/net/RefusedCertificates.h"

namespace {

/// Qt reports HTTP error statuses as errors too; only those below this one mean that no whole answer came.
constexpr auto FirstStatusError = QNetworkReply::ContentAccessDenied;

void Follow(QNetworkReply* reply, Seconds patience, HttpTransport::Completion done) {
    const auto watchdog = std::make_shared<Timer>();
    const auto restartWatchdog = [reply, watchdog, patience] {
        watchdog->Cancel();
        *watchdog = Loop::Get().AfterRealTime(reply, patience, [reply] { reply->abort(); });
    };
    // Until the whole request is written, the server cannot act on it.
    const auto left = std::make_shared<bool>(false);
    QObject::connect(reply, &QNetworkReply::requestSent, reply, [left] { *left = true; });
    // Not before the request has a connection: in a large batch it may wait long for its turn.
    QObject::connect(reply, &QNetworkReply::socketStartedConnecting, reply, restartWatchdog);
    QObject::connect(reply, &QNetworkReply::requestSent, reply, restartWatchdog);
    QObject::connect(reply, &QNetworkReply::readyRead, reply, restartWatchdog);
    // Left unanswered, as a server that is away: the request fails, and is sent again.
    QObject::connect(reply, &QNetworkReply::sslErrors, reply, [reply](const QList<QSslError>& errors) {
        RefusedCertificates::Report(reply->url(), errors);
    });

    QObject::connect(reply, &QNetworkReply::finished, reply, [reply, watchdog, left, done = std::move(done)] {
        watchdog->Cancel();
        reply->deleteLater();
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        const bool answered =
            status > 0 && (reply->error() == QNetworkReply::NoError || reply->error() >= FirstStatusError);
        const bool neverConnected = reply->error() == QNetworkReply::ConnectionRefusedError ||
                                    reply->error() == QNetworkReply::HostNotFoundError ||
                                    reply->error() == QNetworkReply::SslHandshakeFailedError;
        HTTPOutcome outcome{std::nullopt, *left && !neverConnected};
        if (answered) outcome = {HTTPResponse{status, reply->readAll()}};
        Guard([&] { done(outcome); });
    });
}

}  // namespace

void HttpClient::Post(const QUrl& url, const QByteArray& contentType, const QByteArray& body,
                      Seconds patience, Completion done) {
    QNetworkRequest request(url);
    request.setHeader(QNetworkRequest::ContentTypeHeader, contentType);
    Follow(network.post(request, body), patience, std::move(done));
}

void HttpClient::Get(const QUrl& url, Completion done) {
    Follow(network.get(QNetworkRequest(url)), UsualPatience, std::move(done));
}
