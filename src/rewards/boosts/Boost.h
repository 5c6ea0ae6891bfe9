#pragma once

#include <QDateTime>

#include "platform/json/Json.h"

/// The user's boosts: two time stamps, and whether the JuboHour is on.
struct Boost {
    QString jubojoker, juboboost;
    bool jubohour = false;

    /// The stamp in UTC, white space aside; the earliest date when it is not of the server's form.
    static QDateTime getBoost(QString date);
};
BOOST_DESCRIBE_STRUCT(Boost, (), (jubojoker, juboboost, jubohour))
