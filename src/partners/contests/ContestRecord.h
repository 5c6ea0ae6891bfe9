#pragma once

#include <QDateTime>
#include <functional>

#include "platform/json/Json.h"
#include "platform/widgets/Sprite.h"

class Button;
class QQmlComponent;
class SceneObject;
struct Namespace;
enum class ChangeKnown : int;

/// A prize draw: what `Contest` and `PartnerContest` share.
struct ContestRecord {
    static constexpr int BananasPerParticipation = 3;

    QString image, image_encoding, id, name, dateStart, dateEnd;
    QStringList leagues;
    QString winner, type;
    int numberParticipation = 0;
    /// As the server computed it.
    float percentChance = 0;
    /// The id of its partner space.
    QString ns;
    bool localisationactive = false, shareable = false, shared = false;
    mutable Sprite spriteImage;

    /// Clock values without a zone, to compare with `ClockNow` only: a date with an offset gives the device's
    /// local time, any other the time it spells. Invalid when the text is no date.
    QDateTime getDateStart() const;
    QDateTime getDateEnd() const;
    static QDateTime ClockNow();

    bool IsUpcoming() const;
    /// Also true when a date cannot be read.
    bool HasEnded() const;
    /// "12,5% de chance".
    QString ChanceText() const;
    /// The current space, else the contest's own; none when that is unknown too.
    const Namespace* Space() const;
    Sprite GetSpriteImageSync() const;

protected:
    /// The status, the time left and the stake on a `ContestTile`.
    void Describe(const Button* tile, bool isBallGame) const;
    /// Whether a tap may go on; if not, a toast says why.
    bool CheckOpen() const;
    /// Under the busy overlay, posts the device's position for this contest, whichever screen is on view by
    /// then, and hands over the reply unless it is a refusal. `settle`, a `UserRefresh::Settle`, ends it when
    /// its reply is lost.
    void SendPosition(const QString& request, std::function<void(const Json&)> onAccepted,
                      std::function<bool(ChangeKnown, std::shared_ptr<void>)> settle = {}) const;
};
BOOST_DESCRIBE_STRUCT(ContestRecord, (),
                      (image, image_encoding, id, name, dateStart, dateEnd, leagues, winner, type,
                       numberParticipation, percentChance, ns, localisationactive, shareable, shared))
