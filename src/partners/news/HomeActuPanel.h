/*
 * Declares a paged news panel that adds a user header and a menu event to its base and supplies
 * the base with requests and rows.
 */
#pragma once

#include "accounts/profile/UserHeader.h"
#include "shell/navigation/PagedPanel.h"

/// The product's own news.
class HomeActuPanel : public PagedPanel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(UserHeader* header MEMBER header REQUIRED)

public:
    void OnShow(const Datas& datas, Callback callback) override;
    void OnShown(const Datas& datas) override;
    QString GetName() const override { return "HomeActu"; }

    Q_INVOKABLE void onPullRefresh() { Refresh(); }
    Q_INVOKABLE void LogMenuOpen(const QString& OpenPage);

protected:
    Request RequestFor(const Pager::Page& page) const override;
    void AddRows(const Json& reply) override;

private:
    // Null until QML assigns it; REQUIRED makes creation fail without it, which is why OnShow uses
    // it unchecked.
    UserHeader* header = nullptr;
};
