#pragma once

#include <QList>
#include <QSslError>
#include <QUrl>

/// The certificates that the transports refuse. Each server's refusal is logged once, however many times its
/// requests are sent again. Main loop only.
namespace RefusedCertificates {

void Report(const QUrl& address, const QList<QSslError>& errors);

}  // namespace RefusedCertificates
