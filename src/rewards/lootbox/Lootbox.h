#pragma once

#include <functional>

#include "platform/json/Json.h"

class QObject;

/// A box of the weekly calendar.
struct Lootbox {
    QString id, name;
    int day = 0, bananas = 0;

    static const Lootbox* Get(const QString& id);
    /// Asks for the box under the busy overlay. A refusal is toasted; `done` learns whether it was granted.
    void Claim(QObject* owner, std::function<void(bool granted)> done) const;
};
BOOST_DESCRIBE_STRUCT(Lootbox, (), (id, name, day, bananas))
