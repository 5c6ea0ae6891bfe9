#pragma once

#include "support/Driver.h"
#include "support/Processes.h"

/// Another app on the same server, signed in as "lila". A process holds one app, so this one is the test
/// executable started again, obeying the orders it reads.
class SecondPlayer {
public:
    /// `first` keeps running while an order is carried out.
    SecondPlayer(Driver& first, const DevServer& server);
    ~SecondPlayer();

    void Tap(const QString& path) { Order("tap " + path); }
    /// Waits until the label is visible.
    QString Text(const QString& path) { return Order("text " + path); }
    void Kill() { process.Kill(); }

private:
    QString Order(const QString& order);

    Driver& driver;
    /// The process's temporary files, which it cannot remove when it is killed.
    QTemporaryDir scratch;
    ChildProcess process;
};
