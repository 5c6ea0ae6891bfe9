#pragma once

#include "platform/json/Json.h"

/// The user's boosts: two time stamps, and whether the JuboHour is on.
struct Boost {
    QString jubojoker, juboboost;
    bool jubohour = false;
};
BOOST_DESCRIBE_STRUCT(Boost, (), (jubojoker, juboboost, jubohour))
