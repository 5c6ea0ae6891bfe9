/*
 * Plugs the general questions and news into the shared paging by overriding how a page is loaded,
 * what it asks for and how its rows are added.
 */
#pragma once

#include "partners/wishlists/GiftPanel.h"

/// The product's own wish lists and gift news.
class HomeGiftPanel : public GiftPanel {
    Q_OBJECT
    QML_ELEMENT

public:
    QString GetName() const override { return "HomeGift"; }

protected:
    void Load(const Pager::Page& page, Callback callback) override;
    Request RequestFor(const Pager::Page& page) const override;
    void AddRows(const Json& reply) override;

private:
    void EmitForNews(const Pager::Page& page);
};
