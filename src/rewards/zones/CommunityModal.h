#pragma once

#include "rewards/zones/MapModal.h"

/// The plain map, in the app's own colours.
class CommunityModal : public MapModal {
    Q_OBJECT
    QML_ELEMENT

public:
    QString GetName() const override { return "CommunityModal"; }
};
