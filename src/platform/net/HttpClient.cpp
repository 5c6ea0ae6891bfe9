#include "platform/net/HttpClient.h"

#include <QNetworkReply>
#include <QRegularExpression>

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

Seconds HttpClient::IdleBound(const QByteArray& keepAlive) {
    // A server that does not say is taken to close after 5 s, as Node does.
    static const QRegularExpression timeout(R"(\btimeout\s*=\s*(\d+))");
    const QRegularExpressionMatch told = timeout.match(QString::fromLatin1(keepAlive));
    const Seconds serverCloses{told.hasMatch() ? told.captured(1).toInt() : 5};
    // Its clock starts before ours, as its answer travels, and our post takes as long to reach it: half of
    // its keep-alive leaves seconds for a slow link.
    return serverCloses / 2;
}

HttpClient::Lane& HttpClient::FreshLane(const QUrl& url) {
    const QString origin =
        url.adjusted(QUrl::RemovePath | QUrl::RemoveQuery | QUrl::RemoveFragment).toString();
    const auto tooOld = [](const Lane& lane) {
        return !lane.busy && (!lane.idle.isValid() || lane.idle.elapsed() >= lane.bound.count() * 1000);
    };
    lanes.remove_if(tooOld);
    Lane* youngest = nullptr;
    for (Lane& lane : lanes)
        if (!lane.busy && lane.origin == origin &&
            (!youngest || lane.idle.elapsed() < youngest->idle.elapsed()))
            youngest = &lane;
    if (!youngest) youngest = &lanes.emplace_back(Lane{.origin = origin});
    youngest->busy = true;
    return *youngest;
}

void HttpClient::Post(const QUrl& url, const QByteArray& contentType, const QByteArray& body,
                      Seconds patience, Connection connection, Completion done) {
    QNetworkRequest request(url);
    Lane* lane = connection == Connection::Fresh ? &FreshLane(url) : nullptr;
    QNetworkAccessManager& manager = lane ? *lane->manager : network;
    request.setHeader(QNetworkRequest::ContentTypeHeader, contentType);
    request.setHeader(QNetworkRequest::ContentLengthHeader, body.size());
    // Else Qt keeps a copy of the body, to send it again.
    request.setAttribute(QNetworkRequest::DoNotBufferUploadDataAttribute, true);
    auto* once = new OneShotBody(body);
    QNetworkReply* reply = manager.post(request, once);
    once->setParent(reply);
    if (lane)
        // Before `Follow`'s, whose completion may post again. A lane outlives its posts: only an idle one
        // goes.
        QObject::connect(reply, &QNetworkReply::finished, reply, [lane, reply] {
            lane->busy = false;
            lane->idle.start();
            // Without an answer the connection is gone, and the next post on the lane makes a new one.
            lane->bound = IdleBound(reply->rawHeader("Keep-Alive"));
        });
    Follow(reply, patience, std::move(done));
}

void HttpClient::Get(const QUrl& url, Completion done) {
    Follow(network.get(QNetworkRequest(url)), UsualPatience, std::move(done));
}
