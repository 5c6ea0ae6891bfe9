#pragma once

#include <QNetworkAccessManager>

#include "platform/loop/Loop.h"
#include "platform/net/HttpTransport.h"

/// HTTP over Qt Network. Certificates are always verified: a refused one fails the request as a server
/// that does not answer would (`RefusedCertificates`).
class HttpClient : public HttpTransport {
public:
    /// A request is given up after this long without a byte.
    static constexpr Seconds Silence = 30s;

    void Post(const QUrl& url, const QByteArray& contentType, const QByteArray& body,
              Completion done) override;
    void Get(const QUrl& url, Completion done) override;

private:
    QNetworkAccessManager network;
};
