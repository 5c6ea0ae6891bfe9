#pragma once

#include <QByteArray>
#include <QUrl>
#include <functional>
#include <optional>

#include "platform/json/Json.h"

/// What a server answered, whatever its status.
struct HTTPResponse {
    int status = 0;
    QByteArray body;

    /// Throws when the body is not JSON.
    Json AsJson() const { return ParseJson(body); }
};

/// Carries one HTTP exchange. The completion runs later, on the main loop; it gets no response when the
/// request failed before the server had answered whole.
class HttpTransport {
public:
    using Completion = std::function<void(const std::optional<HTTPResponse>&)>;

    virtual ~HttpTransport() = default;
    virtual void Post(const QUrl& url, const QByteArray& contentType, const QByteArray& body,
                      Completion done) = 0;
    virtual void Get(const QUrl& url, Completion done) = 0;
};
