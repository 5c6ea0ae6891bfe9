#pragma once

#include "platform/json/Json.h"
#include "platform/widgets/Sprite.h"

/// A prize draw of a partner space.
struct PartnerContest {
    QString image, image_encoding, id, name, dateStart, dateEnd;
    QStringList leagues;
    QString winner, type;
    int numberParticipation = 0;
    float percentChance = 0;
    QString ns;
    bool localisationactive = false, shareable = false, shared = false;
    mutable Sprite spriteImage;
};
BOOST_DESCRIBE_STRUCT(PartnerContest, (),
                      (image, image_encoding, id, name, dateStart, dateEnd, leagues, winner, type,
                       numberParticipation, percentChance, ns, localisationactive, shareable, shared))
