/*
 * Turns two time stamps and a flag into the badge that the headers draw. A routine raises the
 * current badge every second, and each header's badge redraws itself from it. The flag comes
 * before both stamps, and the joker's stamp before the day's.
 */
#include "rewards/boosts/BoostManager.h"

#include "accounts/profile/User.h"
#include "rewards/boosts/Boost.h"

namespace {

using std::chrono::days, std::chrono::hours, std::chrono::milliseconds;

constexpr hours JokerLength(2);
constexpr days BoostLength(1);

QString Countdown(milliseconds left) {
    // Whole days are dropped: 46 hours left read "22 H 0 min 0 s ".
    const std::chrono::hh_mm_ss time(left % days(1));
    return QStringLiteral("%1 H %2 min %3 s ")
        .arg(time.hours().count())
        .arg(time.minutes().count())
        .arg(time.seconds().count());
}

}  // namespace

void BoostManager::Awake() {
    if (Register()) StartRoutine(StartTicking());
}

Routine BoostManager::StartTicking() {
    for (;;) {
        co_await Wait(1s);
        Tick();
    }
}

void BoostManager::ReadStamps(const User& user) {
    JubojokerDate = Boost::getBoost(user.jubojoker);
    JuboboostDate = Boost::getBoost(user.juboboost);
}

// What the server means by its stamps is not known, so they are compared with the local clock as they are
// written, and by the components of the time left rather than by its total.
BoostManager::Badge BoostManager::CurrentBadge() const {
    if (jubohour) return {"hour", "actuellement"};
    const QDateTime local = Loop::Get().Now();
    // The local date and time are relabelled as UTC, not converted, so no zone offset enters the
    // subtractions below.
    const QDateTime now(local.date(), local.time(), Qt::UTC);

    if (JubojokerDate.date() == now.date()) {
        const milliseconds left = milliseconds(now.msecsTo(JubojokerDate)) + JokerLength;
        // With a stamp of 14:00, at 14:30 there is 1 h 30 min left and the badge shows; at 15:30
        // the hour is 0 and the day's stamp is tried.
        if (const auto hour = (left % days(1)) / hours(1); hour == 1 || hour == 2)
            return {"joker", Countdown(left)};
    }
    if (JuboboostDate.date().year() == now.date().year() &&
        JuboboostDate.date().month() == now.date().month()) {
        const milliseconds left = milliseconds(now.msecsTo(JuboboostDate)) + BoostLength;
        // True while the stamp lies ahead by less than a day: 22 hours ahead gives 46 hours, so
        // one whole day and a countdown from 22 H.
        if (left / days(1) == 1) return {"day", Countdown(left)};
    }
    return {};
}

void BoostBadge::Awake() {
    // The first tick comes a second after the routine starts, so the badge is drawn once without
    // waiting for it.
    Show(BoostManager::Instance()->CurrentBadge());
    BoostManager::Instance()->OnTick.Subscribe(this, &BoostBadge::Show);
}

void BoostBadge::Show(const BoostManager::Badge& badge) {
    SetActive(!badge.kind.isEmpty());
    if (badge.kind.isEmpty()) return;
    boostImage->SetSprite(Sprite::FromArt("boost-" + badge.kind));
    boostBackground->SetSprite(Sprite::FromArt("boost-ground-" + badge.kind));
    boostDate->SetText(badge.countdown);
}
