#pragma once

#include <optional>

#include "platform/net/SocketLink.h"

/// A Socket.IO packet: the content of an Engine.IO message.
struct SocketIoPacket {
    enum Type { Connect, Disconnect, Event, Ack, ConnectError, BinaryEvent, BinaryAck };

    Type type = Connect;
    QString nameSpace = QStringLiteral("/");
    /// How many binary frames follow.
    int attachmentCount = 0;
    /// For the two event types only.
    SocketEvent event{};

    /// None when the text is malformed.
    static std::optional<SocketIoPacket> Decode(QStringView text);
    static QString EncodeConnect(const QString& nameSpace);
    static QString EncodeEvent(const QString& nameSpace, const QString& event, const QString& argument);
};
