#include "platform/net/HttpClient.h"

#include <QNetworkReply>

#include "platform/loop/Log.h"
#include "platform/net/RefusedCertificates.h"

namespace {

/// Qt reports HTTP error statuses as errors too; only those below this one mean that no whole answer came.
constexpr auto FirstStatusError = QNetworkReply::ContentAccessDenied;

/// A body that can be read only once. Qt Network writes a post again by itself when its connection closes
/// before the answer, though the server may have acted on the first copy; with this body it cannot, and
/// the request fails instead.
class OneShotBody : public QIODevice {
public:
    explicit OneShotBody(QByteArray bytes) : bytes(std::move(bytes)) { open(QIODevice::ReadOnly); }

    bool isSequential() const override { return true; }
    bool reset() override { return false; }
    qint64 bytesAvailable() const override { return bytes.size() - read + QIODevice::bytesAvailable(); }

protected:
    qint64 readData(char* into, qint64 most) override {
        const qint64 count = std::min(most, bytes.size() - read);
        std::copy_n(bytes.constData() + read, count, into);
        read += count;
        return count;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    QByteArray bytes;
    qint64 read = 0;
};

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
        // Once written whole, it may have arrived, whatever failed after.
        HTTPOutcome outcome{std::nullopt, *left};
        if (answered) outcome = {HTTPResponse{status, reply->readAll()}};
        Guard([&] { done(outcome); });
    });
}

}  // namespace

void HttpClient::Post(const QUrl& url, const QByteArray& contentType, const QByteArray& body,
                      Seconds patience, Connection connection, Completion done) {
    QNetworkRequest request(url);
    // A manager of its own has no connection yet, and makes one for this post alone: one manager writes a
    // later post on a connection that it kept, even after a request that asked the server to close it. The
    // server is still told to close it once it has answered.
    QNetworkAccessManager* manager = &network;
    if (connection == Connection::Own) {
        manager = new QNetworkAccessManager(&network);
        request.setRawHeader("Connection", "close");
    }
    request.setHeader(QNetworkRequest::ContentTypeHeader, contentType);
    request.setHeader(QNetworkRequest::ContentLengthHeader, body.size());
    // Else Qt keeps a copy of the body, to send it again.
    request.setAttribute(QNetworkRequest::DoNotBufferUploadDataAttribute, true);
    auto* once = new OneShotBody(body);
    QNetworkReply* reply = manager->post(request, once);
    once->setParent(reply);
    if (manager != &network)
        QObject::connect(reply, &QNetworkReply::finished, manager, &QObject::deleteLater);
    Follow(reply, patience, std::move(done));
}

void HttpClient::Get(const QUrl& url, Completion done) {
    Follow(network.get(QNetworkRequest(url)), UsualPatience, std::move(done));
}
