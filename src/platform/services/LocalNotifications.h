#pragma once

#include <QDBusConnection>
#include <optional>

#include "platform/loop/Event.h"
#include "platform/loop/Loop.h"

/// The device's own notifications: scheduled on the loop, then shown by the desktop's notification service,
/// or as a toast in the window where there is none.
class LocalNotifications : public QObject {
public:
    struct Channel {
        QString id, title, description;
        /// From 0 to 5; 4 is high.
        int importance = 0;
    };
    struct Content {
        QString title, text, smallIcon, largeIcon;
    };

    /// Without a bus, the session's is opened at the first notification.
    explicit LocalNotifications(std::optional<QDBusConnection> desktopBus = {})
        : bus(std::move(desktopBus)) {}

    void RegisterChannel(const Channel& value) { channel = value; }
    void Schedule(const Content& content, Seconds delay);

    /// Raised with the notification's id when its time comes.
    Event<int, const Content&, const Channel&> OnReceived;

private:
    void Show(const Content& content);

    std::optional<QDBusConnection> bus;
    Channel channel;
    int lastId = 0;
};
