/*
 * Declares a paged list whose base class drives the loading, while the overrides supply the
 * request, turn a reply into rows and say when to stop.
 */
#pragma once

#include <QSet>

#include "accounts/profile/UserHeader.h"
#include "shell/navigation/PagedPanel.h"

/// The product's own contests, loaded again at every showing.
class HomeContestPanel : public PagedPanel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(UserHeader* header MEMBER header REQUIRED)

public:
    void OnShow(const Datas& datas, Callback callback) override;
    QString GetName() const override { return "HomeContest"; }

protected:
    Request RequestFor(const Pager::Page& page) const override;
    void AddRows(const Json& reply) override;
    bool HasMore(const Pager::Page& page, const Json& reply) const override;

private:
    UserHeader* header = nullptr;
    // Ids already shown as rows, cleared when a load starts with none.
    QSet<QString> listedIds;
};
