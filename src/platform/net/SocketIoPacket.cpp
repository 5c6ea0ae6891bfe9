/*
 * Translates between Socket.IO text and packets. Decode reads the parts in their order on the
 * wire, cutting each off the front of `text`: type, attachment count, namespace, acknowledgement
 * id and JSON payload. Attachments come in later frames, which the caller appends to the event.
 */
#include "platform/net/SocketIoPacket.h"

namespace {

constexpr int MaxAttachments = 64;

std::optional<SocketEvent> ReadEvent(QStringView payload) {
    try {
        Json items = ParseJson(payload.toUtf8());
        if (!items.is_array() || items.empty() || !items[0].is_string()) return std::nullopt;
        SocketEvent event{FromJson<QString>(items[0])};
        // Further arguments are dropped.
        if (items.size() > 1) event.argument = std::move(items[1]);
        return event;
    } catch (const Failure&) {
        // When only the argument is broken, whoever waits for this event must still hear of it.
        const qsizetype nameEnd = payload.startsWith(u"[\"") ? payload.indexOf('"', 2) : -1;
        // From `["move",{bad` the name is still read, as the text between index 2 and the quote at
        // 6, and the argument stays empty.
        if (nameEnd < 0) return std::nullopt;
        return SocketEvent{payload.mid(2, nameEnd - 2).toString()};
    }
}

}  // namespace

std::optional<SocketIoPacket> SocketIoPacket::Decode(QStringView text) {
    if (text.isEmpty() || text[0] < '0' || text[0] > '6') return std::nullopt;
    SocketIoPacket packet{static_cast<Type>(text[0].digitValue())};
    text = text.mid(1);

    if (packet.type == BinaryEvent || packet.type == BinaryAck) {
        const qsizetype dash = text.indexOf('-');
        bool isNumber = false;
        // `51-/chat,["pic"]` has type 5, one attachment and the namespace `/chat`. Without a dash,
        // or without digits before it, `isNumber` stays false and the packet is refused.
        packet.attachmentCount = dash > 0 ? text.left(dash).toInt(&isNumber) : 0;
        if (!isNumber || packet.attachmentCount < 0 || packet.attachmentCount > MaxAttachments)
            return std::nullopt;
        text = text.mid(dash + 1);
    }
    if (text.startsWith('/')) {
        const qsizetype comma = text.indexOf(',');
        // Without a comma, the whole rest is the namespace, as in `1/chat`.
        packet.nameSpace = (comma < 0 ? text : text.left(comma)).toString();
        text = comma < 0 ? QStringView() : text.mid(comma + 1);
    }
    if (packet.type != Event && packet.type != BinaryEvent) return packet;

    while (!text.isEmpty() && text[0].isDigit()) text = text.mid(1);  // An acknowledgement id.
    auto event = ReadEvent(text);
    if (!event) return std::nullopt;
    packet.event = std::move(*event);
    return packet;
}

QString SocketIoPacket::EncodeConnect(const QString& nameSpace) {
    return QString::number(Connect) + nameSpace + ',';
}

QString SocketIoPacket::EncodeEvent(const QString& nameSpace, const QString& event, const QString& argument) {
    return QString::number(Event) + nameSpace + ',' + PrintJson(Json::array({event, argument}));
}
