#pragma once

#include "games/duel/RoundPanel.h"

/// Asks before giving up a round. It is opened with the round's screen.
class RoundQuitModal : public Modal {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(PlayerSummary* card MEMBER card REQUIRED)

public:
    void OnShow(const Datas& datas, Callback callback) override;

    Q_INVOKABLE virtual void OnDuelQuit();
    Q_INVOKABLE void OnBack() { Close(); }

private:
    PlayerSummary* card = nullptr;
    RoundPanel* panel = nullptr;
};

/// Gives up a duel, and goes to the hub.
class DuelQuitModal : public RoundQuitModal {
    Q_OBJECT
    QML_ELEMENT

public:
    QString GetName() const override { return "DuelQuitModal"; }
    void OnDuelQuit() override;
};

/// Gives up a contest question, and stays on its screen.
class DuelQuestionQuitModal : public RoundQuitModal {
    Q_OBJECT
    QML_ELEMENT

public:
    QString GetName() const override { return "DuelQuestionQuitModal"; }
};
