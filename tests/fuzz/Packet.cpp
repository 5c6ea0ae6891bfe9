#include "Fuzz.h"
#include "platform/net/SocketIoPacket.h"

void Fuzz(const QByteArray& input) {
    const QString text = QString::fromUtf8(input);
    if (const auto packet = SocketIoPacket::Decode(text)) Require(packet->attachmentCount >= 0);

    // Whatever the app emits reads back as it was.
    const auto echo = SocketIoPacket::Decode(SocketIoPacket::EncodeEvent("/api", "event", '.' + text));
    Require(echo && FromJson<QString>(echo->event.argument) == '.' + text);
}
