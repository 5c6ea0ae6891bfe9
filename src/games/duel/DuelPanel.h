#pragma once

#include "games/duel/Duel.h"
#include "games/duel/RoundPanel.h"

/// A duel against another player.
class DuelPanel : public RoundPanel {
    Q_OBJECT
    QML_ELEMENT
    /// Receives the sponsor's logo.
    Q_PROPERTY(Image* logoImage MEMBER logoImage REQUIRED)
    Q_PROPERTY(Image* background MEMBER background REQUIRED)

public:
    DuelPanel() : RoundPanel("api:duel") {}

    /// Subscribes `owner` to found duels. Each asks `wants`, which may end the wait; a duel that anybody
    /// wants is played, or let go when the player is busy in another game, once however many wait.
    static void OpenWhenFound(QObject* owner, std::function<bool()> wants = {});

    void OnShow(const Datas& datas, Callback callback) override;
    void OnShown(const Datas& datas) override;
    void OnHide() override;
    QString GetName() const override { return "Duel"; }

    /// Leaves without asking.
    Q_INVOKABLE void OnBack();

    Duel duel;

protected:
    void ConfirmLeaving() override;
    void OnDuelEnd(const Json& result) override;

private:
    static bool IsPlaying();
    void Take(const Duel& found);
    void LetGo(const Duel& found) const;
    void OnDuelEnemyLeave();
    static void OnDuelEnemyBack();
    void NextSponsorImage();

    Image *logoImage = nullptr, *background = nullptr;
    /// The hash of the last duel taken, so that the next waiter leaves it alone.
    QString lastFound;
};
