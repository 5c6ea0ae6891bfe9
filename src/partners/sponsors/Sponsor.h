#pragma once

#include "platform/json/Json.h"
#include "platform/widgets/Sprite.h"

class Image;

struct Sponsor {
    QString id, name;

    static const Sponsor* Get(const QString& id);
};
BOOST_DESCRIBE_STRUCT(Sponsor, (), (id, name))

/// A sponsor's picture, shown in the games of one space.
struct SponsorCampaign {
    QString id, name, type, sponsor_id, namespace_id, image_encoding, image;
    mutable Sprite sponsorCampaignSprite;

    static const SponsorCampaign* Get(const QString& id);
    /// The campaigns that have a named sponsor, in catalogue order. "Any" stands for every space, and no
    /// types for every type.
    static std::vector<SponsorCampaign> GetCampaigns(const QString& namespace_id, const QStringList& types);
    /// The game campaigns of the current space; none outside a space.
    static std::vector<SponsorCampaign> ForGames();

    Sprite GetSpriteLogoSync() const;
    Sprite GetSpriteLogoAsync() const;
    /// Shows the logo and, once it is there, sends the user-activation event of that type.
    void ShowIn(Image* picture, const QString& activationType) const;
    void OnObjectLoadedCallback() const;
};
BOOST_DESCRIBE_STRUCT(SponsorCampaign, (), (id, name, type, sponsor_id, namespace_id, image_encoding, image))

/// A sponsor video.
struct Campaign {
    QString id, url;
    /// The video offers a banana to catch, after `interactivetime` seconds or, with `random`, at any moment.
    bool interactive = false;
    int interactivetime = 0;
    QString sponsorid;
    bool random = false;
};
BOOST_DESCRIBE_STRUCT(Campaign, (), (id, url, interactive, interactivetime, sponsorid, random))
