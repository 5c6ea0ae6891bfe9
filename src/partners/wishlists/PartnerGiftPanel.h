#pragma once

#include "partners/wishlists/GiftPanel.h"

/// The current space's wish lists and gift news. A user who has not joined the space is asked to.
class PartnerGiftPanel : public GiftPanel {
    Q_OBJECT
    QML_ELEMENT

public:
    void OnShow(const Datas& datas, Callback callback) override;
    void OnShown(const Datas& datas) override;
    QString GetName() const override { return "PartnerGift"; }

protected:
    void Load(const Pager::Page& page, Callback callback) override;
    Request RequestFor(const Pager::Page& page) const override;
    void AddRows(const Json& reply) override;
};
