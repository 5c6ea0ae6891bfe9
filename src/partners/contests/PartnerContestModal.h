#pragma once

#include "partners/contests/ParticipationModal.h"

/// Participations in a `PartnerContest`, its one data item. The stake includes those already held.
class PartnerContestModal : public ParticipationModal {
    Q_OBJECT
    QML_ELEMENT

public:
    void OnShow(const Datas& datas, Callback callback) override;
    QString GetName() const override { return "PartnerContestModal"; }

    Q_INVOKABLE void MinusPart();
    Q_INVOKABLE void OnParticipate();
    Q_INVOKABLE void OnBack();

protected:
    qint64 StakedParticipations() const override {
        return qint64{contest.numberParticipation} + participation;
    }
};
