#pragma once

#include "accounts/profile/Avatar.h"
#include "accounts/profile/User.h"
#include "accounts/ranking/Achievement.h"
#include "accounts/ranking/League.h"
#include "partners/contests/PartnerContest.h"
#include "partners/news/Announcement.h"
#include "partners/spaces/Namespace.h"
#include "partners/sponsors/Sponsor.h"
#include "partners/sponsors/Tip.h"
#include "rewards/boosts/Boost.h"
#include "rewards/lootbox/Lootbox.h"
#include "rewards/shop/ConvertInfo.h"
#include "shell/loading/DatedLook.h"

namespace Jubolark::Common {

/// The credentials, a few flags, and the server's catalogues with their hashes.
struct Configuration {
    bool appConnected = false;
    QString appToken, appUUID, fbToken, fbUUID, appleToken, appleUUID;
    bool accept = false, tutorial = false, isBasketToggleTrue = false;
    std::optional<TogglePosition> togglePosition;
    QString togglePositionHash;
    std::optional<User> user;
    std::optional<ConvertInfo> convertInfo;
    std::optional<Namespace> currentNamespace;
    std::optional<PartnerContest> currentContest;
    std::vector<Announcement> announcements;
    std::vector<Namespace> namespaces;
    QString namespaceHash;
    std::vector<Avatar> avatars;
    QString avatarHash;
    std::vector<Lootbox> lootboxes;
    QString lootboxHash;
    std::vector<League> leagues;
    QString leagueHash;
    std::vector<Achievement> achievements;
    QString achievementHash;
    std::vector<Sponsor> sponsors;
    QString sponsorHash;
    std::vector<SponsorCampaign> sponsorscampaigns;
    QString sponsorCampaignHash;
    std::vector<Tip> tips;
    QString tipHash;
    std::optional<Boost> boost;
    std::vector<LoadingBackground> loadingBackgrounds;
    QString loadingBackgroundHash;
    std::vector<ApplicationHeader> applicationHeaders;
    QString applicationHeaderHash;

    bool HasToken() const { return !appToken.isEmpty(); }
    /// The user while signed in, else none: a logout leaves the record in place until the next loading.
    const User* SignedInUser() const { return HasToken() && user ? &*user : nullptr; }
    /// Each throws when there is none.
    const User& RequireUser() const;
    const Namespace& RequireSpace() const;

    /// Makes the installation id when there is none.
    void EnsureAppUUID();
    void ClearCredentials();

    /// The stored fields as JSON text; the six that live in memory only are left out.
    QString ToStoredText() const;
    static Configuration FromStoredText(const QString& text);
};
BOOST_DESCRIBE_STRUCT(Configuration, (),
                      (appConnected, appToken, appUUID, fbToken, fbUUID, appleToken, appleUUID, accept,
                       tutorial, isBasketToggleTrue, togglePosition, togglePositionHash, user, convertInfo,
                       currentNamespace, currentContest, announcements, namespaces, namespaceHash, avatars,
                       avatarHash, lootboxes, lootboxHash, leagues, leagueHash, achievements, achievementHash,
                       sponsors, sponsorHash, sponsorscampaigns, sponsorCampaignHash, tips, tipHash, boost,
                       loadingBackgrounds, loadingBackgroundHash, applicationHeaders, applicationHeaderHash))

}  // namespace Jubolark::Common

/// The one configuration record, held by `DataManager`.
Jubolark::Common::Configuration& Config();
