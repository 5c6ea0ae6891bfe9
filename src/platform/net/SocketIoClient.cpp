/*
 * Keeps a Socket.IO session going over one WebSocket at a time. Dial wires up a new socket; its
 * text frames go from ReadText to ReadHandshake or ReadPacket, and binary frames fill the packet
 * held in `incomplete` until DeliverWhenWhole can raise it. The session counts as connected only
 * once the server has answered the connect packet that ReadHandshake sends. Errors, closes and
 * silence all end in Reconnect, which clears the state of that connection and schedules the next
 * Dial while attempts remain.
 */
#include "platform/net/SocketIoClient.h"

#include <QUrlQuery>
#include <QWebSocket>

#include "platform/net/RefusedCertificates.h"

namespace {

// The values count up from the character '0', so MessagePacket is '4'. They are matched against a
// frame's first character and written as one.
enum EnginePacket : char16_t { OpenPacket = '0', ClosePacket, PingPacket, PongPacket, MessagePacket };

constexpr quint64 MaxFrameBytes = 256 << 20;

struct Handshake {
    int pingInterval = 25000, pingTimeout = 20000;
};
BOOST_DESCRIBE_STRUCT(Handshake, (), (pingInterval, pingTimeout))

QUrl WebSocketUrl(QUrl address, bool legacy) {
    address.setScheme(address.scheme() == "https" || address.scheme() == "wss" ? "wss" : "ws");
    if (address.path().size() <= 1) address.setPath("/socket.io/");
    QUrlQuery query(address);
    // Removed before being added, so that neither key appears twice: a query of `EIO=3&a=1`
    // becomes `a=1&EIO=3&transport=websocket`.
    query.removeAllQueryItems("EIO");
    query.removeAllQueryItems("transport");
    query.addQueryItem("EIO", legacy ? "3" : "4");
    query.addQueryItem("transport", "websocket");
    address.setQuery(query);
    return address;
}

}  // namespace

SocketIoClient::~SocketIoClient() {
    // The socket is a child, deleted by the QObject base once this class's members are gone. A
    // signal from it then would run Reconnect on a half-destroyed client.
    if (socket) socket->disconnect(this);
}

void SocketIoClient::Open(const SocketOptions& newOptions) {
    options = newOptions;
    legacy = QUrlQuery(options.address).queryItemValue("EIO") == "3";
    nextAttempt = Loop::Get().AfterRealTime(this, 0s, [this] { Dial(); });
}

void SocketIoClient::Dial() {
    socket = new QWebSocket(QString(), QWebSocketProtocol::VersionLatest, this);
    socket->setMaxAllowedIncomingMessageSize(MaxFrameBytes);
    connect(socket, &QWebSocket::textMessageReceived, this,
            [this](const QString& frame) { Guard([&] { ReadText(frame); }); });
    connect(socket, &QWebSocket::binaryMessageReceived, this,
            [this](const QByteArray& frame) { Guard([&] { ReadBinary(frame); }); });
    // One failure may give both an error and a disconnection. The first to arrive clears `socket`,
    // so the second returns at once and uses up no attempt.
    connect(socket, &QWebSocket::disconnected, this, &SocketIoClient::Reconnect);
    connect(socket, qOverload<QAbstractSocket::SocketError>(&QWebSocket::error), this,
            &SocketIoClient::Reconnect);
    // Only reported: as the errors are not ignored here, Qt goes on to fail the handshake.
    connect(socket, &QWebSocket::sslErrors, this, [webSocket = socket](const QList<QSslError>& errors) {
        RefusedCertificates::Report(webSocket->requestUrl(), errors);
    });
    // Runs from the dial until the server accepts the namespace, since frames renew the watchdog
    // only once connected. A server that opens the socket and then stalls is dropped too.
    ExpectTrafficWithin(options.timeout);
    socket->open(WebSocketUrl(options.address, legacy));
}

void SocketIoClient::Reconnect() {
    if (!socket) return;
    if (failedAttempts == 0) Log::Info("The socket is down: " + socket->errorString());
    socket->disconnect(this);
    // Deleted later because this may be running inside one of the socket's own signals.
    std::exchange(socket, nullptr)->deleteLater();
    watchdog.Cancel();
    nextPing.Cancel();
    incomplete.reset();

    // With 3 attempts, a lost link is dialled three more times, and the failure of the third
    // schedules nothing. Connecting sets the count back to 0.
    if (failedAttempts < options.reconnectionAttempts) {
        ++failedAttempts;
        nextAttempt = Loop::Get().AfterRealTime(this, options.reconnectionDelay, [this] { Dial(); });
    }
    // Raised last, and only if the link had been up: a handler finds the next dial already
    // scheduled, and what it emits is queued.
    if (std::exchange(connected, false)) OnEvent.Raise({"disconnect"});
}

// A number comes back only for a queued emit. None means sent, dropped as asked, or dropped
// because the queue was full.
std::optional<SocketLink::Queued> SocketIoClient::Emit(const QString& event, const QString& argument,
                                                       WhenDown whenDown) {
    const QString frame =
        QChar(MessagePacket) + SocketIoPacket::EncodeEvent(options.nameSpace, event, argument);
    if (connected) {
        socket->sendTextMessage(frame);
    } else if (whenDown == WhenDown::Queue && queue.size() < MaxQueuedEmits) {
        queue.emplace_back(++lastQueued, frame);
        return lastQueued;
    } else if (whenDown == WhenDown::Queue) {
        Log::Error("Too many emits are waiting for the connection; dropped " + event);
    }
    return std::nullopt;
}

bool SocketIoClient::Withdraw(Queued withdrawn) {
    return std::erase_if(queue, [withdrawn](const auto& queued) { return queued.first == withdrawn; }) > 0;
}

void SocketIoClient::ReadText(const QString& frame) {
    // With an interval of 25 s and a timeout of 20 s, 45 s without a frame end the link.
    if (connected) ExpectTrafficWithin(pingInterval + pingTimeout);
    const QStringView content = QStringView(frame).mid(1);
    switch (frame.isEmpty() ? 0 : frame[0].unicode()) {
        case OpenPacket: ReadHandshake(content); break;
        case ClosePacket: Reconnect(); break;
        case PingPacket: socket->sendTextMessage(QChar(PongPacket) + content.toString()); break;
        case PongPacket: break;
        case MessagePacket: ReadPacket(content); break;
        default: Log::Error("Ignored an unknown Engine.IO packet");
    }
}

void SocketIoClient::ReadHandshake(QStringView json) {
    const auto handshake = FromJson<Handshake>(ParseJson(json.toUtf8()));
    // In milliseconds. Without this floor, an interval of 0 would make PingLater fire without a
    // pause.
    constexpr int shortestDelay = 10;
    pingInterval = std::chrono::milliseconds(std::max(handshake.pingInterval, shortestDelay));
    pingTimeout = std::chrono::milliseconds(std::max(handshake.pingTimeout, shortestDelay));
    if (legacy) PingLater();
    socket->sendTextMessage(QChar(MessagePacket) + SocketIoPacket::EncodeConnect(options.nameSpace));
}

void SocketIoClient::ReadPacket(QStringView text) {
    // A packet still waiting for its binary frames is given up when the next one arrives.
    incomplete = SocketIoPacket::Decode(text);
    if (!incomplete) return Log::Error("Ignored a malformed Socket.IO packet");
    DeliverWhenWhole();
}

void SocketIoClient::ReadBinary(const QByteArray& frame) {
    if (!incomplete) return Log::Error("Ignored a binary frame that no packet announced");
    if (connected) ExpectTrafficWithin(pingInterval + pingTimeout);
    incomplete->event.attachments.append(legacy ? frame.mid(1) : frame);
    DeliverWhenWhole();
}

void SocketIoClient::DeliverWhenWhole() {
    if (incomplete->event.attachments.size() < incomplete->attachmentCount) return;
    // Taken out before handlers run, so that `incomplete` is free for the next packet whatever
    // they do.
    const SocketIoPacket packet = *std::exchange(incomplete, std::nullopt);
    // Checked only when the packet is whole, so that the binary frames of another namespace are
    // used up with it.
    if (packet.nameSpace != options.nameSpace) return;

    switch (packet.type) {
        case SocketIoPacket::Connect:
            if (std::exchange(connected, true)) break;
            failedAttempts = 0;
            ExpectTrafficWithin(pingInterval + pingTimeout);
            // `socket` and `connected` are looked at again below because Reconnect, should a send
            // lead to it, clears both.
            for (const auto& [queued, frame] : std::exchange(queue, {}))
                if (socket) socket->sendTextMessage(frame);
            if (connected) OnEvent.Raise({"connect"});
            break;
        case SocketIoPacket::Disconnect:
        case SocketIoPacket::ConnectError: Reconnect(); break;
        case SocketIoPacket::Event:
        case SocketIoPacket::BinaryEvent: OnEvent.Raise(packet.event); break;
        // Emit sends no acknowledgement id, so no answer is awaited.
        case SocketIoPacket::Ack:
        case SocketIoPacket::BinaryAck: break;
    }
}

void SocketIoClient::ExpectTrafficWithin(Seconds delay) {
    watchdog.Cancel();
    watchdog = Loop::Get().AfterRealTime(this, delay, [this] { Reconnect(); });
}

void SocketIoClient::PingLater() {
    nextPing.Cancel();
    nextPing = Loop::Get().AfterRealTime(this, pingInterval, [this] {
        // Armed before the send: should that lead to Reconnect, the new timer is cancelled with
        // the rest, instead of firing later with no socket.
        PingLater();
        socket->sendTextMessage(QChar(PingPacket));
    });
}
