/*
 * Strips a stamp's white space before parsing it, then converts it to UTC.
 */
#include "rewards/boosts/Boost.h"

#include "shell/util/Utilities.h"

QDateTime Boost::getBoost(QString date) {
    date.removeIf([](QChar character) { return character.isSpace(); });
    return Utilities::ExtendedISOtoDateTime(date).toUTC();
}
