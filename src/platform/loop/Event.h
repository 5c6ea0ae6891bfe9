#pragma once

#include <QObject>
#include <QPointer>
#include <functional>
#include <memory>
#include <vector>

#include "platform/loop/Log.h"

/// A multicast event. Each owner holds at most one handler, so subscribing at every showing still runs
/// it once per event. A handler falls silent with its owner, and one that fails does not stop the others.
template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    void Subscribe(QObject* owner, Handler handler) {
        Unsubscribe(owner);
        subscribers.push_back(std::make_shared<Subscriber>(Subscriber{owner, std::move(handler)}));
    }

    template <class Owner>
    void Subscribe(Owner* owner, void (Owner::*method)(Args...)) {
        Subscribe(owner, [owner, method](Args... args) { (owner->*method)(args...); });
    }

    void Unsubscribe(const QObject* owner) {
        std::erase_if(subscribers, [owner](const auto& subscriber) {
            if (subscriber->owner == owner) subscriber->owner = nullptr;
            return !subscriber->owner;
        });
    }

    void Raise(Args... args) const {
        const auto snapshot = subscribers;
        for (const auto& subscriber : snapshot)
            if (subscriber->owner) Guard([&] { subscriber->handler(args...); });
    }

private:
    struct Subscriber {
        QPointer<QObject> owner;
        Handler handler;
    };
    std::vector<std::shared_ptr<Subscriber>> subscribers;
};
