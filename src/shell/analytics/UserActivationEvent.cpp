/*
 * Reports a player's contact with a sponsor campaign to analytics, and derives the address, age
 * and time texts that such events carry. The sender catches a Failure and logs it, so a missing
 * user or space doesn't reach its caller; the address and age helpers let it through. All three
 * time formats are cut from the one text that GetNowExact() builds.
 */
#include "shell/analytics/UserActivationEvent.h"

#include "platform/loop/Log.h"
#include "platform/loop/Loop.h"
#include "platform/services/Analytics.h"
#include "shell/config/Configuration.h"

void UserActivationEvent::SendUserActivationEvent(const QString& activation_type, const QString& sponsor_id,
                                                  const QString& campaign_id, bool isInHub) {
    try {
        // Either lookup may find nothing. The event is then still sent, with the id as given and
        // an empty name.
        const Sponsor* sponsor = Sponsor::Get(sponsor_id);
        const SponsorCampaign* campaign = SponsorCampaign::Get(campaign_id);
        const QString sponsorName = sponsor ? sponsor->name : QString();
        Log::Info("User activation for the sponsor " + sponsorName);

        const QString userId = Config().RequireUser().id;
        // In the hub RequireSpace() isn't called, here or for the id below, so no open space is
        // needed there.
        const QString label = isInHub ? "Hub" : Config().RequireSpace().label;
        const QString spaceId = isInHub ? "Hub_noID" : Config().RequireSpace().id;
        // Read once, so that the date inside the activation id equals the date field: user 42
        // gives "42###2024-03-05T10:20:30".
        const QString date = AnalyticsDateFormatter::GetNowFormatted();
        Analytics::LogEvent("user_activation",
                            {{"user_activation_id", userId + "###" + date},
                             {"user_activation_date", date},
                             {"user_activation_user_id", userId},
                             {"user_activation_namespace_label", label},
                             {"user_activation_namespace_ID", spaceId},
                             {"user_activation_sponsor_id", sponsor_id},
                             {"user_activation_sponsor_name", sponsorName},
                             {"user_activation_campaign_id", campaign_id},
                             {"user_activation_campaign_name", campaign ? campaign->name : QString()},
                             {"user_activation_type", activation_type}});
    } catch (const Failure& failure) {
        Log::Error(QStringLiteral("Couldn't log the user activation: ") + failure.what());
    }
}

QString UserActivationEvent::GetFormattedUserAddress() {
    const User& user = Config().RequireUser();
    return QStringList{user.address, user.numero, user.locality, user.postal_code, user.country}.join(' ');
}

std::optional<QString> UserActivationEvent::GetAgeFromUserBirthday() {
    const QDate birthday = QDate::fromString(Config().RequireUser().birthday, Qt::ISODate);
    if (!birthday.isValid()) return std::nullopt;
    const auto digits = [](QDate date) { return date.year() * 10000 + date.month() * 100 + date.day(); };
    // Dates become yyyymmdd numbers, and dropping the last four digits of their difference leaves
    // the full years. For a birthday on 2000-06-15, 2024-03-05 gives 20240305 - 20000615 = 239690,
    // so 23; on 2024-06-15 it is 240000, so 24.
    return QString::number((digits(Loop::Get().Now().date()) - digits(birthday)) / 10000);
}

QString AnalyticsDateFormatter::GetNowExact() {
    // Qt writes three decimals and a "Z". The "Z" is cut off and four zeros are put before a new
    // one, so ".123Z" becomes ".1230000Z".
    return Loop::Get().Now().toUTC().toString(Qt::ISODateWithMs).chopped(1) + "0000Z";
}

QString AnalyticsDateFormatter::GetNowFormatted() {
    return GetNowExact().section('.', 0, 0);
}

QString AnalyticsDateFormatter::GetTodayFormatted() {
    return GetNowExact().section('T', 0, 0);
}
