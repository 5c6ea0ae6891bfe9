#pragma once

#include "support/Journey.h"
#include "support/Relay.h"

/// A journey whose app reaches the server through a relay on each link, so that either can go bad alone.
class RelayedJourney : public Journey {
protected:
    explicit RelayedJourney(const QStringList& serverSettings = {})
        : Journey(serverSettings), http(server.Port()), socket(server.Port()) {
        server.LinkThrough(http.Address(), socket.Address());
    }

    Relay http;
    Relay socket;
};
