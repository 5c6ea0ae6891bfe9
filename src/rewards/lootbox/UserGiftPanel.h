#pragma once

#include "shell/navigation/PagedPanel.h"

/// The contests that the user has won.
class UserGiftPanel : public PagedPanel {
    Q_OBJECT
    QML_ELEMENT

public:
    QString GetName() const override { return "UserGift"; }

private:
    Request RequestFor(const Pager::Page& page) const override;
    void AddRows(const Json& reply) override;
};
