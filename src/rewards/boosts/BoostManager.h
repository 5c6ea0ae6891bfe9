#pragma once

#include <QDateTime>

#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "shell/util/Singleton.h"

struct User;

/// Works out, once a second, which boost the headers' badges show.
class BoostManager : public SceneObject, public Singleton<BoostManager> {
    Q_OBJECT
    QML_ELEMENT

public:
    struct Badge {
        /// "joker", "day" or "hour", as in the names of the drawings; empty when no boost runs.
        QString kind;
        QString countdown;
    };

    /// Takes the user's two time stamps, for the next tick.
    void ReadStamps(const User& user);
    /// A boost belongs to the user who had it.
    void ForgetStamps() { JubojokerDate = JuboboostDate = {}; }
    Badge CurrentBadge() const;

    Event<const Badge&> OnTick;
    bool jubohour = false;

protected:
    void Awake() override;

private:
    Routine StartTicking();
    void Tick() { OnTick.Raise(CurrentBadge()); }

    QDateTime JubojokerDate, JuboboostDate;
};

/// A header's badge. Its look is `BoostPill.qml`.
class BoostBadge : public SceneObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Image* boostImage MEMBER boostImage REQUIRED)
    Q_PROPERTY(Image* boostBackground MEMBER boostBackground REQUIRED)
    Q_PROPERTY(Label* boostDate MEMBER boostDate REQUIRED)

protected:
    void Awake() override;

private:
    void Show(const BoostManager::Badge& badge);

    Image *boostImage = nullptr, *boostBackground = nullptr;
    Label* boostDate = nullptr;
};
