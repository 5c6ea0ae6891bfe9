#pragma once

#include <QByteArray>
#include <QUrl>
#include <functional>
#include <optional>

#include "platform/json/Json.h"
#include "platform/loop/Loop.h"

/// What a server answered, whatever its status.
struct HTTPResponse {
    int status = 0;
    QByteArray body;

    /// Throws when the body is not JSON.
    Json AsJson() const { return ParseJson(body); }
};

/// How an exchange ended.
struct HTTPOutcome {
    /// None when the request failed before the server had answered whole.
    std::optional<HTTPResponse> response;
    /// Without a response: whether the request had left whole, so that the server may have carried it out.
    /// It had surely not when no connection could be made, the server's certificate was refused, or the
    /// connection failed before the request was written whole.
    bool mayHaveArrived = false;
};

/// Carries one HTTP exchange, and never writes a post twice by itself. The completion runs later, on the main
/// loop.
class HttpTransport {
public:
    using Completion = std::function<void(const HTTPOutcome&)>;
    /// Where a post is written. A server closes a connection that has stayed idle for a while, and a post
    /// written on it at that moment is lost, though it had left whole. A post that may be sent again can
    /// bear that, and takes a connection kept from earlier exchanges, however long idle. One that must not be
    /// sent again takes a fresh one, which has carried nothing before and has waited for it less than a bound
    /// safely under the server's keep-alive, so that no server is closing it as the post is written.
    enum class Connection { Kept, Fresh };
    /// How long a request may go without a byte from the server before it is given up, unless said otherwise.
    static constexpr Seconds UsualPatience = 30s;
    /// How long a request may take to be written, from the moment it is made: waiting for a channel, the
    /// name's lookup, the connection and its handshake, as mobile clients allow. One that has not left by
    /// then is given up as surely never sent.
    static constexpr Seconds ConnectBound = 20s;

    virtual ~HttpTransport() = default;
    virtual void Post(const QUrl& url, const QByteArray& contentType, const QByteArray& body,
                      Seconds patience, Connection connection, Completion done) = 0;
    virtual void Get(const QUrl& url, Completion done) = 0;
    /// The network may have changed (a connection broke, the socket connected again, the system said so):
    /// no connection opened ahead of now is used for a post.
    virtual void DropSpares() {}
};
