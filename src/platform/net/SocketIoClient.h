#pragma once

#include <deque>

#include "platform/net/SocketIoPacket.h"

class QWebSocket;

/// Socket.IO over WebSocket. It speaks Engine.IO 4, or Engine.IO 3 when the address carries `EIO=3`.
/// Certificates are always verified: with a refused one the link stays down (`RefusedCertificates`).
class SocketIoClient : public QObject, public SocketLink {
public:
    static constexpr size_t MaxQueuedEmits = 256;

    ~SocketIoClient() override;

    void Open(const SocketOptions& options) override;
    bool IsConnected() const override { return connected; }
    void Reconnect() override;
    std::optional<Queued> Emit(const QString& event, const QString& argument, WhenDown whenDown) override;
    bool Withdraw(Queued withdrawn) override;

private:
    void Dial();
    void ReadText(const QString& frame);
    void ReadBinary(const QByteArray& frame);
    void ReadHandshake(QStringView json);
    void ReadPacket(QStringView text);
    void DeliverWhenWhole();
    void ExpectTrafficWithin(Seconds delay);
    void PingLater();

    SocketOptions options;
    /// In Engine.IO 3 the client pings, and binary frames start with a type byte.
    bool legacy = false;
    QWebSocket* socket = nullptr;
    bool connected = false;
    int failedAttempts = 0;
    Seconds pingInterval{}, pingTimeout{};
    Timer watchdog, nextPing, nextAttempt;
    std::optional<SocketIoPacket> incomplete;
    /// The frames emitted while the connection is down, in order.
    std::deque<std::pair<Queued, QString>> queue;
    Queued lastQueued = 0;
};
