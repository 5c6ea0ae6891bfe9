/*
 * Sends one link per connection as a line of UTF-8 text ending in a newline. The constructor first
 * probes the socket, and becomes the listener only if nobody answers.
 */
#include "platform/services/LinkRelay.h"

#include <QLocalSocket>

#include "platform/storage/Folders.h"

namespace {

constexpr int PatienceMs = 2000;
constexpr qint64 LongestLink = 4096;

QString SocketPath() {
    return PersistentDataPath() + "/link.socket";
}

bool Connect(QLocalSocket& socket) {
    socket.connectToServer(SocketPath());
    return socket.waitForConnected(PatienceMs);
}

}  // namespace

LinkRelay::LinkRelay() {
    if (QLocalSocket probe; Connect(probe)) return;
    // Only reached after the failed probe; otherwise this would take the socket away from a
    // running app.
    QLocalServer::removeServer(SocketPath());  // What a killed app left behind.
    server.setSocketOptions(QLocalServer::UserAccessOption);
    if (!server.listen(SocketPath())) Log::Error("Cannot listen for links: " + server.errorString());
    QObject::connect(&server, &QLocalServer::newConnection, &server, [this] {
        while (QLocalSocket* sender = server.nextPendingConnection()) Receive(sender);
    });
}

void LinkRelay::Receive(QLocalSocket* sender) {
    sender->setReadBufferSize(LongestLink);
    QObject::connect(sender, &QLocalSocket::disconnected, sender, &QObject::deleteLater);
    QObject::connect(sender, &QLocalSocket::readyRead, sender, [this, sender] {
        // A link that has arrived in part waits in the buffer for the next readyRead.
        if (sender->canReadLine()) OnLink.Raise(QString::fromUtf8(sender->readLine().chopped(1)));
        // The buffer is full without a complete line, so the newline could never arrive.
        if (sender->bytesAvailable() >= LongestLink) sender->abort();
    });
}

bool LinkRelay::HandOver(const QString& link) {
    QLocalSocket socket;
    if (!Connect(socket)) return false;
    socket.write(link.toUtf8() + '\n');
    // True means that the bytes were written, not that the link was acted on.
    return socket.waitForBytesWritten(PatienceMs);
}
