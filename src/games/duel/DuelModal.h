#pragma once

#include "games/duel/PlayerSummary.h"
#include "shell/navigation/Panel.h"

/// The duel lobby: the stake, and the choice between the server's queue and a friend.
class DuelModal : public Modal {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(PlayerSummary* card MEMBER card REQUIRED)
    /// The stake.
    Q_PROPERTY(Label* banana MEMBER banana REQUIRED)

public:
    void OnShow(const Datas& datas, Callback callback) override;
    void OnShown(const Datas&) override { AwaitDuel(); }
    void OnHide() override;
    QString GetName() const override { return "DuelModal"; }

    Q_INVOKABLE void OnMiseUp();
    Q_INVOKABLE void OnMiseDown();
    Q_INVOKABLE void OnDuelRandom();
    Q_INVOKABLE void OnDuelFriend();
    Q_INVOKABLE void OnBack() { Close(); }

private:
    static constexpr int minMise = 1, maxMise = 2;

    void SetMise(int mise);
    void AwaitDuel();
    void StopSeeking();
    void LeaveQueue();

    PlayerSummary* card = nullptr;
    Label* banana = nullptr;
    int currentMise = maxMise;
    /// From the request to join the queue until it is refused, a duel is found or the search is cancelled.
    bool seeking = false;
    /// Asks the queue: a search goes on when the lobby is closed, so its replies outlive the lobby's showing.
    QObject search;
};
