#pragma once

#include "games/duel/PlayerSummary.h"
#include "shell/navigation/Panel.h"

/// The result of a contest question. It is opened with the `DuelQuestion`, whether the answer was right, the
/// player's tickets and their chance to win.
class DuelQuestionInfoModal : public Modal {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(PlayerSummary* card MEMBER card REQUIRED)
    Q_PROPERTY(Label* infoText MEMBER infoText REQUIRED)
    Q_PROPERTY(Label* anecdote MEMBER anecdote REQUIRED)
    Q_PROPERTY(Label* winText MEMBER winText REQUIRED)
    Q_PROPERTY(bool success MEMBER success NOTIFY successChanged)

public:
    void OnShow(const Datas& datas, Callback callback) override;
    QString GetName() const override { return "DuelQuestionInfoModal"; }

    Q_INVOKABLE void OnBack() { Close(); }

signals:
    void successChanged();

private:
    PlayerSummary* card = nullptr;
    Label *infoText = nullptr, *anecdote = nullptr, *winText = nullptr;
    bool success = false;
};
