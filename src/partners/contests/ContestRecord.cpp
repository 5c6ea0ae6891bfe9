/*
 * Derives a contest's state from its two date texts, shows it on a tile and guards taps with it.
 * Dates and the present are all turned into clock values labelled UTC, so comparing them involves
 * no zone. `IsUpcoming` and `HasEnded` rest on those values, and `Describe` and `CheckOpen` rest
 * on these two. `SendPosition` is a separate path that waits for a location, then posts it with
 * the contest and its space.
 */
#include "partners/contests/ContestRecord.h"

#include "shell/MainManager.h"
#include "shell/Screens.h"
#include "shell/media/SpriteCache.h"
#include "shell/util/FloatText.h"
#include "shell/util/LocationWait.h"

namespace {

constexpr auto statusGood = "status-good", statusAlert = "status-alert", statusDanger = "status-danger";
/// With less than this left, a contest is ending.
constexpr std::chrono::days AmpleTime{4};

// Relabels without converting: 18:00 in any zone becomes 18:00 UTC.
QDateTime WithoutZone(const QDateTime& time) {
    return QDateTime(time.date(), time.time(), Qt::UTC);
}

QDateTime ReadClockValue(const QString& text) {
    const QDateTime time = QDateTime::fromString(text, Qt::ISODateWithMs);
    if (!time.isValid()) return {};
    // A final Z is ignored, so 18:00Z stays 18:00, as does 18:00 with no suffix. An explicit
    // offset is converted: on a device at UTC+1, 18:00+02:00 becomes 17:00.
    const bool hasOffset = time.timeSpec() != Qt::LocalTime && !text.endsWith('Z', Qt::CaseInsensitive);
    return WithoutZone(hasOffset ? time.toLocalTime() : time);
}

QString TimeLeftText(std::chrono::milliseconds left) {
    using namespace std::chrono;
    // Days and hours round down, so 71 hours give 2 days and 47 hours stay 47 h. Minutes round up,
    // so 30 seconds give 1 min and not 0.
    if (left >= days(2)) return QStringLiteral("Encore %1 jours").arg(floor<days>(left).count());
    if (left >= 1h) return QStringLiteral("Encore %1 h").arg(floor<hours>(left).count());
    return QStringLiteral("Encore %1 min").arg(ceil<minutes>(left).count());
}

}  // namespace

QDateTime ContestRecord::getDateStart() const {
    return ReadClockValue(dateStart);
}

QDateTime ContestRecord::getDateEnd() const {
    return ReadClockValue(dateEnd);
}

QDateTime ContestRecord::ClockNow() {
    return WithoutZone(Loop::Get().Now());
}

// False when either date is unreadable, which leaves such a contest to `HasEnded` and so closed.
bool ContestRecord::IsUpcoming() const {
    return getDateStart().isValid() && getDateEnd().isValid() && ClockNow() < getDateStart();
}

bool ContestRecord::HasEnded() const {
    return !getDateStart().isValid() || !getDateEnd().isValid() || ClockNow() > getDateEnd();
}

QString ContestRecord::ChanceText() const {
    return FloatText::ForPlayer(percentChance) + "% de chance";
}

const Namespace* ContestRecord::Space() const {
    // The first pointer leads into the configuration itself, so it must not be kept past a change
    // of the current space.
    return Config().currentNamespace ? &*Config().currentNamespace : Namespace::GetByID(ns);
}

Sprite ContestRecord::GetSpriteImageSync() const {
    return SpriteCache::GetSync(spriteImage, image, image_encoding,
                                "Couldn't get partnercontest>image sprite :: ");
}

void ContestRecord::Describe(const Button* tile, bool isBallGame) const {
    const std::chrono::milliseconds left(HasEnded() ? 0 : ClockNow().msecsTo(getDateEnd()));
    // The last second already counts as closed here, so `TimeLeftText` gets at least one second
    // and cannot show 0 min.
    const bool isOpen = !IsUpcoming() && left >= 1s;
    const char* status = !isOpen ? statusDanger : left >= AmpleTime ? statusGood : statusAlert;
    auto* mark = tile->Find<Image>("Image/ImageStatus");
    mark->SetSprite(Sprite::FromArt(status));
    mark->SetCaption(!isOpen ? "Fermé" : left >= AmpleTime ? "Ouvert" : "Bientôt fermé");
    tile->Find<Label>("BottomUi/DisponibleContainer")
        ->SetText(isOpen         ? TimeLeftText(left)
                  : IsUpcoming() ? "Dès le " + getDateStart().toString("dd/MM")
                                 : "Terminé");

    // The later assignment wins: a ball game hides "Sur place", which hides the price. The chance
    // replaces all three once there is a participation.
    QString stake = InBananas(BananasPerParticipation);
    if (localisationactive) stake = "Sur place";
    if (isBallGame) stake = "Jeu de ballon";
    tile->Find<Label>("BottomUi/ValeurContainer")->SetText(numberParticipation > 0 ? ChanceText() : stake);
}

bool ContestRecord::CheckOpen() const {
    if (!IsUpcoming() && !HasEnded()) return true;
    Toast::Show(IsUpcoming() ? "Le concours n'a pas encore commencé !" : "Le concours est terminé !");
    return false;
}

void ContestRecord::SendPosition(const QString& request, std::function<void(const Json&)> onAccepted,
                                 std::function<bool(ChangeKnown, std::shared_ptr<void>)> settle) const {
    // The main manager hosts both the wait and the request, so neither is tied to the tile or
    // modal that started them.
    MainManager* host = MainManager::Instance();
    const auto onReply = [onAccepted](const HTTPResponse& response) {
        Busy().Hide();
        const Json reply = response.AsJson();
        const auto result = RequestResult<None>::From(reply);
        result.success ? onAccepted(reply) : Toast::Show(result.message);
    };
    // The space and contest ids are copied at the tap, because the current space may change during
    // the wait for a position.
    const auto send = [=, space = Space() ? Space()->id : ns, contest = id](GeoPosition position) {
        Http().SendHTTPRequestAsJSON(request,
                                     {{"namespace", space},
                                      {"contest", contest},
                                      {"lat", FloatText::ForWire(position.latitude)},
                                      {"long", FloatText::ForWire(position.longitude)},
                                      {"appUUID", Config().appUUID}},
                                     host, onReply, settle);
        Location::Get().Stop();
    };
    Location::Get().RequestPermission();
    Busy().Show("Localisation en cours...");
    // The second callback hides the overlay itself, since `onReply` runs only after a request was
    // sent.
    host->StartRoutine(WaitForLocation(send, [] { Busy().Hide(); }));
}
