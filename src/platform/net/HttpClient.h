#pragma once

#include <QElapsedTimer>
#include <QNetworkAccessManager>
#include <map>
#include <memory>

#include "platform/net/HttpTransport.h"

/// HTTP over Qt Network. Certificates are always verified: a refused one fails the request as a server
/// that does not answer would (`RefusedCertificates`). A request is given up after its patience without a
/// byte once written, and after `ConnectBound` if it is not written by then. A post is written
/// once: whether it is sent again is for the caller to say. A post that asks for a fresh connection is the
/// only one written on it, and gets the one opened ahead for it while that is young enough, so that a burst
/// of them pays one handshake; none is used once the network may have changed: after a request of this
/// client failed, `DropSpares`, or the system's word that its network changed.
class HttpClient : public HttpTransport {
public:
    HttpClient();

    void Post(const QUrl& url, const QByteArray& contentType, const QByteArray& body, Seconds patience,
              Connection connection, Completion done) override;
    void Get(const QUrl& url, Completion done) override;
    void DropSpares() override;

    /// How long a fresh connection may wait for its post, given the `Keep-Alive` header of the server's last
    /// answer on one (empty when it sent none).
    static Seconds IdleBound(const QByteArray& keepAlive);

private:
    /// A connection opened ahead, in a manager of its own.
    struct Spare {
        std::unique_ptr<QNetworkAccessManager> manager;
        QElapsedTimer opened;
    };
    /// A manager that has no connection but a fresh one to `url`'s server; another is opened ahead for the
    /// next post.
    QNetworkAccessManager* FreshManager(const QUrl& url);

    /// Keeps its connections between requests; it also holds the managers of the posts on fresh ones.
    QNetworkAccessManager network;
    /// By server.
    std::map<QString, Spare> spares;
    std::shared_ptr<std::map<QString, Seconds>> bounds = std::make_shared<std::map<QString, Seconds>>();
};
