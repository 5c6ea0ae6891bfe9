#pragma once

#include "platform/json/Json.h"

/// A notification, as the full list shows it.
struct Notification {
    QString imagedata, imagedata_encoding, id;
    int type = 0;
    QString name, desc, info, data, color;
};
BOOST_DESCRIBE_STRUCT(Notification, (),
                      (imagedata, imagedata_encoding, id, type, name, desc, info, data, color))

/// A notification, as it is pushed and as Jubo tells it in a bubble.
struct Notifs : Notification {};
BOOST_DESCRIBE_STRUCT(Notifs, (Notification), ())
