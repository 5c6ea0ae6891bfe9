#pragma once

#include "partners/contests/ContestModal.h"

/// A geolocated `PartnerContest`, its one data item, once the user is on the spot: a question or a share
/// earns participations.
class ContestPartnerModal : public ContestModal {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Label* descText MEMBER descText REQUIRED)
    Q_PROPERTY(Label* contText MEMBER contText REQUIRED)
    Q_PROPERTY(SceneObject* shareButton MEMBER shareButton REQUIRED)

public:
    void OnShow(const Datas& datas, Callback callback) override;
    QString GetName() const override { return "ContestPartnerModal"; }

    Q_INVOKABLE void OnBuy();
    Q_INVOKABLE void onShare();

private:
    void ReportShare();
    void LogContestEvent(const QString& name) const;

    Label *descText = nullptr, *contText = nullptr;
    SceneObject* shareButton = nullptr;
};
