/*
 * Declares the dialog that adds a count, a chance and a way to lower the choice to the base's
 * selling of participations.
 */
#pragma once

#include "partners/contests/ParticipationModal.h"

/// Participations in a `Contest`, its one data item.
class JuboContestModal : public ParticipationModal {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Label* participationText MEMBER contestNbr_Participation_txt REQUIRED)
    Q_PROPERTY(Label* chanceText MEMBER contestNbr_Chance_txt REQUIRED)

public:
    void OnShow(const Datas& datas, Callback callback) override;
    QString GetName() const override { return "JuboContestModal"; }

    Q_INVOKABLE void MinusPart();
    Q_INVOKABLE void OnParticipate();
    Q_INVOKABLE void OnBack() { Close(); }

protected:
    // The base calls this from `Display`, `AddPart` and its user updates, so the count here
    // follows those too.
    void Choose(int count) override;

private:
    Label *contestNbr_Participation_txt = nullptr, *contestNbr_Chance_txt = nullptr;
};
