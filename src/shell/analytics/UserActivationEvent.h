#pragma once

#include <QStringList>
#include <optional>

/// The ways a user can meet a sponsor campaign.
namespace UserActivationTypes {
inline constexpr auto JUBO_GAME = "JuboGame", JUBO_QUIZZ = "JuboQuizz", JUBO_QUIZZ_DUEL = "JuboQuizz_Duel",
                      JUBO_ADS = "JuboAds", JUBO_ADS_INTERACTION = "JuboAds_Interaction",
                      JUBO_ZONE = "JuboZone";
}

/// The values of `SponsorCampaign::type`.
namespace SponsorCampaignTypes {
inline constexpr auto JUBO_GAMES = "JuboQuizz & JuboGame", JUBO_ADS = "JuboAds", JUBO_ZONES = "JuboZone",
                      LEGACY_JUBOGAMES = "JuboGame", LEGACY_JUBOQuizz = "JuboQuizz";

inline QStringList GetAllJuboGameTypes() {
    return {JUBO_GAMES, LEGACY_JUBOGAMES, LEGACY_JUBOQuizz};
}
}  // namespace SponsorCampaignTypes

namespace UserActivationEvent {

/// Logs "user_activation". Without a user, or without a space outside the hub, it only writes a log line.
void SendUserActivationEvent(const QString& activation_type, const QString& sponsor_id,
                             const QString& campaign_id, bool isInHub = false);
QString GetFormattedUserAddress();
/// In whole years; none when the birthday is no date.
std::optional<QString> GetAgeFromUserBirthday();

}  // namespace UserActivationEvent

/// The current time in UTC, as events carry it.
namespace AnalyticsDateFormatter {

/// 2024-03-05T10:20:30.1230000Z
QString GetNowExact();
/// 2024-03-05T10:20:30
QString GetNowFormatted();
/// 2024-03-05
QString GetTodayFormatted();

}  // namespace AnalyticsDateFormatter
