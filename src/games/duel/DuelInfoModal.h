#pragma once

#include "games/duel/PlayerSummary.h"
#include "platform/json/Json.h"
#include "shell/navigation/Panel.h"

/// How a duel ended.
struct DuelInfo {
    /// 0 draw, 1 cancelled, 2 won, 3 lost, 4 won by forfeit.
    int state = 0;
    int amount = 0;
    QString question;
    QStringList answers;
    QString anecdote;
};
BOOST_DESCRIBE_STRUCT(DuelInfo, (), (state, amount, question, answers, anecdote))

/// The result of a duel. It is opened with the `DuelInfo` and the duel's screen.
class DuelInfoModal : public Modal {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(PlayerSummary* card MEMBER card REQUIRED)
    Q_PROPERTY(Label* infoText MEMBER infoText REQUIRED)
    Q_PROPERTY(Label* anecdote MEMBER anecdote REQUIRED)
    Q_PROPERTY(Label* winText MEMBER winText REQUIRED)
    Q_PROPERTY(Label* miseText MEMBER miseText REQUIRED)
    /// The drawing of Jubo that suits the result.
    Q_PROPERTY(QString mood MEMBER mood NOTIFY moodChanged)

public:
    void OnShow(const Datas& datas, Callback callback) override;
    QString GetName() const override { return "DuelInfoModal"; }

    Q_INVOKABLE void OnBack();
    Q_INVOKABLE void OnDuelAgain();

signals:
    void moodChanged();

private:
    PlayerSummary* card = nullptr;
    Label *infoText = nullptr, *anecdote = nullptr, *winText = nullptr, *miseText = nullptr;
    QString mood = QStringLiteral("jubo");
};
