#pragma once

#include <QLocalServer>

#include "platform/loop/Event.h"

/// Carries a link from a second launch to the app already running on the same data folder, over a local
/// socket in that folder which only its owner can open.
class LinkRelay {
public:
    /// Listens, unless another running app already does.
    LinkRelay();

    /// Whether a running app took the link.
    static bool HandOver(const QString& link);

    Event<const QString&> OnLink;

private:
    void Receive(QLocalSocket* sender);

    QLocalServer server;
};
