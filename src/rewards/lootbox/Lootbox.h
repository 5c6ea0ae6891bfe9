#pragma once

#include "platform/json/Json.h"

/// A box of the weekly calendar.
struct Lootbox {
    QString id, name;
    int day = 0, bananas = 0;

    static const Lootbox* Get(const QString& id);
};
BOOST_DESCRIBE_STRUCT(Lootbox, (), (id, name, day, bananas))
