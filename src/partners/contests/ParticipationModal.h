#pragma once

#include "partners/contests/ContestModal.h"

/// Sells participations in a contest. The sums are for display: the server does the debit.
class ParticipationModal : public ContestModal {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(Label* part MEMBER part REQUIRED)
    Q_PROPERTY(Label* bananas MEMBER bananas REQUIRED)
    Q_PROPERTY(SceneObject* contestContainer MEMBER contestContainer REQUIRED)
    Q_PROPERTY(QQmlComponent* contestTemplate MEMBER contestTemplate REQUIRED)

public:
    Q_INVOKABLE void AddPart();

protected:
    /// Starts over with a `Contest` or a `PartnerContest`.
    template <class T>
    void Display(const T& shown) {
        contest = shown;
        contestContainer->DestroyChildren();
        shown.SpawnInParent(contestContainer, contestTemplate, false);
        Choose(0);
        FollowUser();
    }
    /// Sets the number of new participations and rewrites the texts.
    virtual void Choose(int count);
    /// How many participations the stake on display pays for.
    virtual qint64 StakedParticipations() const { return participation; }
    /// Posts the new participations; once they are accepted, runs `onAccepted`, tells `accepted` and logs
    /// them. When the response is lost, the fresh balance tells whether they were taken.
    void Participate(const QString& request, Json body, const QString& accepted, Action onAccepted);

    /// The new participations chosen.
    int participation = 0;

private:
    int BananasLeft() const;
    /// Keeps what is left true when the server's record of the player changes.
    void FollowUser();

    Label *part = nullptr, *bananas = nullptr;
    SceneObject* contestContainer = nullptr;
    QQmlComponent* contestTemplate = nullptr;
};
