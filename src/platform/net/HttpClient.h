#pragma once

#include <QNetworkAccessManager>

#include "platform/net/HttpTransport.h"

/// HTTP over Qt Network. Certificates are always verified: a refused one fails the request as a server
/// that does not answer would (`RefusedCertificates`). A request is given up after its patience without a
/// byte, counted from when it has a connection. A post is written once: whether it is sent again is for the
/// caller to say. One that asks for a connection of its own gets a new one, closed after its answer.
class HttpClient : public HttpTransport {
public:
    void Post(const QUrl& url, const QByteArray& contentType, const QByteArray& body, Seconds patience,
              Connection connection, Completion done) override;
    void Get(const QUrl& url, Completion done) override;

private:
    /// Keeps its connections between requests; it also holds the managers of the posts with their own.
    QNetworkAccessManager network;
};
