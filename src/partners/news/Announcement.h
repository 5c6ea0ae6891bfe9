#pragma once

#include "platform/json/Json.h"
#include "platform/widgets/Sprite.h"

/// A message for the users of a range of app versions, shown once.
struct Announcement {
    QString id, announcement_name, announcement_image, announcement_text, trigger_version_max,
        trigger_version_min;
    mutable Sprite spriteImage;

    /// The announcements that are due, in catalogue order.
    static std::vector<Announcement> GetAll() { return {}; }
};
BOOST_DESCRIBE_STRUCT(Announcement, (),
                      (id, announcement_name, announcement_image, announcement_text, trigger_version_max,
                       trigger_version_min))
