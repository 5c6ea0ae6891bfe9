/*
 * Sends each line to Qt's logging category, then hands it to the `OnMessage` subscribers on the
 * application's thread. Lines written before the application object exists reach the category
 * only. `Guard` logs what an action throws, and `Event` runs its subscribers through it.
 */
#include "platform/loop/Log.h"

#include <QCoreApplication>
#include <QLoggingCategory>
#include <stdexcept>

#include "platform/loop/Event.h"

namespace {

Q_LOGGING_CATEGORY(appLog, "app")

void Write(const QString& line, LogType type) {
    if (type == LogType::Info)
        qCInfo(appLog).noquote() << line;
    else
        qCWarning(appLog).noquote() << line;

    if (!QCoreApplication::instance()) return;
    QMetaObject::invokeMethod(QCoreApplication::instance(), [line, type] {
        // A listener that fails is logged in its turn; it must not be told about that.
        static bool raising = false;
        // A subscriber's failure comes back here through `Guard` while `Raise` is still running:
        // its line has reached the category above, but goes to no subscriber.
        if (std::exchange(raising, true)) return;
        Log::OnMessage().Raise(line, type);
        raising = false;
    });
}

}  // namespace

void Log::Info(const QString& line) {
    Write(line, LogType::Info);
}

void Log::Error(const QString& line) {
    Write(line, LogType::Error);
}

void Log::Exception(const std::exception& failure) {
    Write(QStringLiteral("Exception: ") + failure.what(), LogType::Exception);
}

Event<const QString&, LogType>& Log::OnMessage() {
    static Event<const QString&, LogType> event;
    return event;
}

bool Guard(const std::function<void()>& action) {
    try {
        action();
        return true;
    } catch (const std::exception& failure) {
        Log::Exception(failure);
        return false;
    }
}
