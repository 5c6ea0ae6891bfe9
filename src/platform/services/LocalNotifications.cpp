/*
 * Waits on the loop, then asks the desktop over D-Bus to show the notification. A missing bus or
 * an error reply leads to the toast instead.
 */
#include "platform/services/LocalNotifications.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QGuiApplication>

#include "platform/services/Toast.h"

void LocalNotifications::Schedule(const Content& content, Seconds delay) {
    // The id is taken when scheduling, so ids count from 1 in the order of the calls, while the
    // channel is read when the time comes.
    Loop::Get().AfterRealTime(this, delay, [this, content, id = ++lastId] {
        Show(content);
        OnReceived.Raise(id, content, channel);
    });
}

void LocalNotifications::Show(const Content& content) {
    // Holds its own copy of the content, since the reply arrives after Show has returned.
    const auto showInWindow = [content] { Toast::Show("<b>" + content.title + "</b>\n" + content.text); };
    if (!bus) bus = QDBusConnection::sessionBus();
    if (!bus->isConnected()) return showInWindow();

    constexpr int lowImportance = 2, defaultTimeout = -1;
    const QString service = "org.freedesktop.Notifications";
    // The service expects a byte here: importance 4 gives 1, normal, and importance 2 gives 0,
    // low.
    const QVariantMap hints{{"urgency", QVariant::fromValue<uchar>(channel.importance > lowImportance)},
                            {"desktop-entry", QGuiApplication::desktopFileName()}};
    auto call = QDBusMessage::createMethodCall(service, "/org/freedesktop/Notifications", service, "Notify");
    // The desktop has no icons of the phone's names; the app's own stands for both.
    call << channel.title << 0u << QGuiApplication::desktopFileName() << content.title << content.text
         << QStringList() << hints << defaultTimeout;

    auto* watcher = new QDBusPendingCallWatcher(bus->asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [watcher, showInWindow] {
        if (watcher->isError()) showInWindow();
        watcher->deleteLater();
    });
}
