/*
 * Finds sponsors and campaigns in the lists held by Config, narrows the campaigns to a space and
 * to some types, and puts their logos on screen. GetCampaigns hands out copies, while the Get
 * lookups yield pointers that must be tested for null. Logos go through SpriteCache, with each
 * campaign keeping its sprite in a mutable member so that const methods can load it.
 */
#include "partners/sponsors/Sponsor.h"

#include "platform/loop/Log.h"
#include "platform/widgets/Image.h"
#include "shell/analytics/UserActivationEvent.h"
#include "shell/config/Configuration.h"
#include "shell/media/SpriteCache.h"
#include "shell/util/Utilities.h"

namespace {
constexpr auto FailureText = "Couldn't get namespace>logo sprite :: ";
}

const Sponsor* Sponsor::Get(const QString& id) {
    return ArrayUtil::FindById(Config().sponsors, id);
}

const SponsorCampaign* SponsorCampaign::Get(const QString& id) {
    return ArrayUtil::FindById(Config().sponsorscampaigns, id);
}

std::vector<SponsorCampaign> SponsorCampaign::GetCampaigns(const QString& namespace_id,
                                                           const QStringList& types) {
    std::vector<SponsorCampaign> campaigns;
    for (const SponsorCampaign& campaign : Config().sponsorscampaigns) {
        // These three fields are required even when the caller asks for "Any" space or gives no
        // types.
        if (campaign.namespace_id.isEmpty() || campaign.type.isEmpty() || campaign.sponsor_id.isEmpty())
            continue;
        if (namespace_id != "Any" && namespace_id != campaign.namespace_id) continue;
        if (!types.isEmpty() && !types.contains(campaign.type)) continue;
        if (const Sponsor* sponsor = Sponsor::Get(campaign.sponsor_id); sponsor && !sponsor->name.isEmpty())
            campaigns.push_back(campaign);
    }
    return campaigns;
}

std::vector<SponsorCampaign> SponsorCampaign::ForGames() {
    const auto& space = Config().currentNamespace;
    // Outside a space the id is empty. Campaigns with an empty namespace_id were already skipped,
    // so nothing matches and the result is empty.
    return GetCampaigns(space ? space->id : QString(), SponsorCampaignTypes::GetAllJuboGameTypes());
}

Sprite SponsorCampaign::GetSpriteLogoSync() const {
    return SpriteCache::GetSync(sponsorCampaignSprite, image, image_encoding, FailureText);
}

Sprite SponsorCampaign::GetSpriteLogoAsync() const {
    return SpriteCache::GetAsync(sponsorCampaignSprite, image, image_encoding, FailureText);
}

void SponsorCampaign::ShowIn(Image* picture, const QString& activationType) const {
    const Sprite logo = GetSpriteLogoAsync();
    picture->SetSprite(logo);
    const Sponsor* sponsor = Sponsor::Get(sponsor_id);
    picture->SetCaption(sponsor ? sponsor->name : QString());
    // Captures copies of the ids rather than this: the logo may settle after the campaign, often a
    // copy from GetCampaigns, is gone.
    logo.WhenSettled(picture, [activationType, sponsor = sponsor_id, campaign = id] {
        UserActivationEvent::SendUserActivationEvent(activationType, sponsor, campaign);
    });
}

void SponsorCampaign::OnObjectLoadedCallback() const {
    // Only logs; the picture is prefetched either way.
    if (sponsor_id.isNull()) Log::Info("sponsor id null :: " + name);
    SpriteCache::Prefetch(image, image_encoding);
}
