#include "platform/services/QuitOnSignals.h"

#include <sys/eventfd.h>

#include <QCoreApplication>
#include <QSocketNotifier>
#include <csignal>

void QuitOnSignals() {
    // A signal handler may do next to nothing, so it only wakes the event loop.
    static const int wakeUp = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    auto* notifier = new QSocketNotifier(wakeUp, QSocketNotifier::Read, QCoreApplication::instance());
    QObject::connect(notifier, &QSocketNotifier::activated, notifier, [] { QCoreApplication::exit(); });
    for (const int signal : {SIGTERM, SIGINT}) std::signal(signal, [](int) { eventfd_write(wakeUp, 1); });
}
