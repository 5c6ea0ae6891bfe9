#pragma once

#include "accounts/profile/UserHeader.h"
#include "shell/navigation/PagedPanel.h"

/// Every contest of the current space, to look at; they are entered from the space's home.
class PartnerContestPanel : public PagedPanel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(UserHeader* header MEMBER header REQUIRED)
    Q_PROPERTY(Image* logoImage MEMBER logoImage REQUIRED)
    Q_PROPERTY(Image* backgroundImage MEMBER backgroundImage REQUIRED)

public:
    void OnShow(const Datas& datas, Callback callback) override;
    QString GetName() const override { return "PartnerContest"; }

    /// Goes to the space's home, on its contests.
    Q_INVOKABLE void ShowHomeContests();

protected:
    Request RequestFor(const Pager::Page& page) const override;
    void AddRows(const Json& reply) override;

private:
    UserHeader* header = nullptr;
    Image *logoImage = nullptr, *backgroundImage = nullptr;
};
