#pragma once

#include "games/duel/DuelQuestion.h"
#include "games/duel/RoundPanel.h"

/// A contest's question, played against the server for tickets. It is opened with the `DuelQuestion`.
class DuelQuestionPanel : public RoundPanel {
    Q_OBJECT
    QML_ELEMENT

public:
    DuelQuestionPanel() : RoundPanel("api:duel-question") {}

    void OnShow(const Datas& datas, Callback callback) override;
    void OnShown(const Datas& datas) override;
    QString GetName() const override { return "DuelQuestion"; }

protected:
    void ConfirmLeaving() override;
    void OnDuelEnd(const Json& result) override;

private:
    DuelQuestion duel;
};
