#include "platform/net/HttpClient.h"

#include <QNetworkInformation>
#include <QNetworkReply>
#include <QRegularExpression>
#include <QTimer>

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

void Follow(QNetworkReply* reply, Seconds patience, HttpTransport::Completion done,
            const std::function<void()>& onBroken) {
    const auto watchdog = std::make_shared<Timer>();
    const auto restartWatchdog = [reply, watchdog](Seconds delay) {
        watchdog->Cancel();
        *watchdog = Loop::Get().AfterRealTime(reply, delay, [reply] { reply->abort(); });
    };
    // From the moment it is made, waiting for a channel, a name's lookup, a connection or a handshake has a
    // bound of its own: past it, the request surely never left.
    restartWatchdog(std::min(patience, HttpTransport::ConnectBound));
    // Until the whole request is written, the server cannot act on it.
    const auto left = std::make_shared<bool>(false);
    QObject::connect(reply, &QNetworkReply::requestSent, reply, [left] { *left = true; });
    QObject::connect(reply, &QNetworkReply::requestSent, reply, [=] { restartWatchdog(patience); });
    QObject::connect(reply, &QNetworkReply::readyRead, reply, [=] { restartWatchdog(patience); });
    // Left unanswered, as a server that is away: the request fails, and is sent again.
    QObject::connect(reply, &QNetworkReply::sslErrors, reply, [reply](const QList<QSslError>& errors) {
        RefusedCertificates::Report(reply->url(), errors);
    });

    QObject::connect(
        reply, &QNetworkReply::finished, reply, [reply, watchdog, left, onBroken, done = std::move(done)] {
            watchdog->Cancel();
            reply->deleteLater();
            const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
            const bool answered = status > 0 && (reply->error() == QNetworkReply::NoError ||
                                                 reply->error() >= FirstStatusError);
            // Once written whole, it may have arrived, whatever failed after.
            HTTPOutcome outcome{std::nullopt, *left};
            if (answered)
                outcome = {HTTPResponse{status, reply->readAll()}};
            else
                onBroken();
            Guard([&] { done(outcome); });
        });
}

}  // namespace

HttpClient::HttpClient() {
    // Without a backend for this system, the other signs of a changed network remain.
    if (!QNetworkInformation::loadDefaultBackend()) return;
    const QNetworkInformation* system = QNetworkInformation::instance();
    QObject::connect(system, &QNetworkInformation::reachabilityChanged, &network, [this] { DropSpares(); });
    QObject::connect(system, &QNetworkInformation::transportMediumChanged, &network,
                     [this] { DropSpares(); });
}

Seconds HttpClient::IdleBound(const QByteArray& keepAlive) {
    // A server that does not say is taken to close after 5 s, as Node does.
    static const QRegularExpression timeout(R"(\btimeout\s*=\s*(\d+))");
    const QRegularExpressionMatch told = timeout.match(QString::fromLatin1(keepAlive));
    const Seconds serverCloses{told.hasMatch() ? told.captured(1).toInt() : 5};
    // Its clock starts before ours, and our post takes a while to reach it: half of its keep-alive leaves
    // seconds for a slow link.
    return serverCloses / 2;
}

namespace {
QString OriginOf(const QUrl& url) {
    return url.adjusted(QUrl::RemovePath | QUrl::RemoveQuery | QUrl::RemoveFragment).toString();
}
}  // namespace

// A connection that has carried a request is one that the server closes once idle for its keep-alive, and a
// server that stalls that long (Node, when busy or stopped) closes it on waking, before reading a post that
// came meanwhile. One opened ahead has carried nothing, and the server waits for its first request far
// longer. It is still not kept past the bound, as some servers wait as little for a first request as between
// two.
QNetworkAccessManager* HttpClient::FreshManager(const QUrl& url) {
    const QString origin = OriginOf(url);
    QNetworkAccessManager* manager = nullptr;
    const Seconds bound = bounds->contains(origin) ? bounds->at(origin) : IdleBound({});
    if (const auto spare = spares.find(origin); spare != spares.end()) {
        if (!spare->second.opened.hasExpired(std::lround(bound.count() * 1000)))
            manager = spare->second.manager.release();
        spares.erase(spare);  // Else closed, unused.
    }
    if (!manager) manager = new QNetworkAccessManager;
    manager->setParent(&network);

    Spare next;
    next.manager = std::make_unique<QNetworkAccessManager>();
    next.opened.start();
    if (url.scheme() == "https")
        next.manager->connectToHostEncrypted(url.host(), static_cast<quint16>(url.port(443)));
    else
        next.manager->connectToHost(url.host(), static_cast<quint16>(url.port(80)));
    // One that goes unused is closed once too old, not left to the server.
    QTimer::singleShot(std::chrono::milliseconds(std::lround(bound.count() * 1000)), next.manager.get(),
                       [this, origin, opened = next.manager.get()] {
                           if (const auto spare = spares.find(origin);
                               spare != spares.end() && spare->second.manager.get() == opened) {
                               spare->second.manager.release()->deleteLater();
                               spares.erase(spare);
                           }
                       });
    spares[origin] = std::move(next);
    return manager;
}

void HttpClient::Post(const QUrl& url, const QByteArray& contentType, const QByteArray& body,
                      Seconds patience, Connection connection, Completion done) {
    QNetworkRequest request(url);
    QNetworkAccessManager* manager = &network;
    if (connection == Connection::Fresh) {
        manager = FreshManager(url);
        // Its connection carries nothing more.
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
        QObject::connect(reply, &QNetworkReply::finished, manager,
                         [manager, reply, bounds = bounds, origin = OriginOf(url)] {
                             (*bounds)[origin] = IdleBound(reply->rawHeader("Keep-Alive"));
                             manager->deleteLater();
                         });
    Follow(reply, patience, std::move(done), [this] { DropSpares(); });
}

void HttpClient::Get(const QUrl& url, Completion done) {
    Follow(network.get(QNetworkRequest(url)), UsualPatience, std::move(done), [this] { DropSpares(); });
}

void HttpClient::DropSpares() {
    for (auto& [origin, spare] : std::exchange(spares, {})) spare.manager.release()->deleteLater();
}
