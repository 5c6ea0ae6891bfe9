#pragma once

#include "platform/json/Json.h"

/// A reply that no sound server gives.
struct Corruption {
    QString description;
    /// As the body of a response. An event carries it as JSON, or as a text when it is none.
    QByteArray body;
    int status = 200;
};

/// No body, an error page and `null`; then the sample with each of its fields, at any depth, missing, of the
/// wrong type, and holding an id or a number that the app does not know.
std::vector<Corruption> CorruptionsOf(const Json& sample);
