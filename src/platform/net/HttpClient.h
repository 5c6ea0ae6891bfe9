#pragma once

#include <QElapsedTimer>
#include <QNetworkAccessManager>
#include <list>
#include <memory>

#include "platform/net/HttpTransport.h"

/// HTTP over Qt Network. Certificates are always verified: a refused one fails the request as a server
/// that does not answer would (`RefusedCertificates`). A request is given up after its patience without a
/// byte, counted from when it has a connection. A post is written once: whether it is sent again is for the
/// caller to say. Posts that ask for a fresh connection share lanes of their own, one post at a time each, so
/// that a burst of them pays one handshake.
class HttpClient : public HttpTransport {
public:
    void Post(const QUrl& url, const QByteArray& contentType, const QByteArray& body, Seconds patience,
              Connection connection, Completion done) override;
    void Get(const QUrl& url, Completion done) override;

    /// How long a fresh connection may stay idle, given the server's `Keep-Alive` header (empty when it
    /// sent none).
    static Seconds IdleBound(const QByteArray& keepAlive);

private:
    /// A manager that carries one post at a time to one server, so that its one connection has been idle
    /// since its last answer. It is dropped, connection and all, once idle beyond its bound.
    struct Lane {
        QString origin;
        std::unique_ptr<QNetworkAccessManager> manager = std::make_unique<QNetworkAccessManager>();
        bool busy = false;
        QElapsedTimer idle;
        Seconds bound{};
    };
    /// The lane that took a post to `url` last, while young enough; else a new one.
    Lane& FreshLane(const QUrl& url);

    /// Keeps its connections between requests, however long idle.
    QNetworkAccessManager network;
    std::list<Lane> lanes;
};
