#pragma once

#include <QByteArrayList>
#include <QUrl>

#include "platform/json/Json.h"
#include "platform/loop/Event.h"
#include "platform/loop/Loop.h"

struct SocketOptions {
    QUrl address;
    QString nameSpace;
    int reconnectionAttempts = 0;
    Seconds reconnectionDelay{};
    Seconds timeout{};
};

/// An event from the server. The link's own changes arrive as "connect" and "disconnect".
struct SocketEvent {
    QString name;
    /// The first argument; an empty text when there is none.
    Json argument = "";
    QByteArrayList attachments{};
};

/// One Socket.IO connection to one namespace, which reconnects by itself. Main loop only.
class SocketLink {
public:
    /// What becomes of an emit made while the connection is down.
    enum class WhenDown { Queue, Drop };
    /// An emit that waits in the queue for the connection.
    using Queued = quint64;

    virtual ~SocketLink() = default;
    virtual void Open(const SocketOptions& options) = 0;
    virtual bool IsConnected() const = 0;
    /// Drops the connection, and with it whatever the server was still sending, then connects again.
    virtual void Reconnect() = 0;
    /// Sends an event whose single argument is a text. Made while the connection is down, it is queued for
    /// the next connection or dropped, as `whenDown` says; queued, it is named by what this returns, and
    /// none otherwise. The queue leaves as the link connects, before "connect" is raised.
    virtual std::optional<Queued> Emit(const QString& event, const QString& argument, WhenDown whenDown) = 0;
    /// Takes a queued emit out of the queue, so that it never leaves. False when it has left already.
    virtual bool Withdraw(Queued withdrawn) = 0;

    Event<const SocketEvent&> OnEvent;
};
