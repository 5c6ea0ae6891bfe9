/*
 * Logs a refused certificate once per server, taken as host and port, for as long as the program
 * runs.
 */
#include "platform/net/RefusedCertificates.h"

#include <QSet>

#include "platform/loop/Log.h"

void RefusedCertificates::Report(const QUrl& address, const QList<QSslError>& errors) {
    static QSet<QString> reported;
    const int defaultPort = address.scheme() == "https" || address.scheme() == "wss" ? 443 : 80;
    // With the default port filled in, an address that omits 443 and one that spells it out count
    // as one server.
    const QString server = address.host() + ':' + QString::number(address.port(defaultPort));
    if (reported.contains(server)) return;
    reported.insert(server);
    QStringList reasons;
    for (const QSslError& error : errors) reasons << error.errorString();
    Log::Error("Refused the certificate of " + server + ": " + reasons.join("; ") +
               ". Its requests go on being sent, in vain until it changes");
}
