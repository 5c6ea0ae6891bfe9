#pragma once

#include "support/Processes.h"

/// A TCP relay in front of one port of this machine, which plays a network going bad: `relay.js` in this
/// folder, in a process of its own, so that it goes on while the app under test blocks.
class Relay {
public:
    explicit Relay(int port);

    int Port() const { return port; }
    QString Address() const { return "http://127.0.0.1:" + QString::number(port); }

    /// Passes every byte, including those that a black hole held.
    void Pass();
    /// Refuses new connections; open ones go on as they were.
    void Refuse();
    /// Resets every open connection, and each new one as soon as it is taken.
    void Reset();
    /// Takes connections and closes nothing, but passes no byte either way.
    void BlackHole();
    /// The connections taken since it started.
    int Connections();

private:
    QString Ask(const QByteArray& command);

    ChildProcess process;
    int port = 0;
};
