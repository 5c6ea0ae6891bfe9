#pragma once

#include "rewards/zones/MapModal.h"

/// The plain map, in the current partner space's colours.
class JubozoneModal : public MapModal {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Label* title MEMBER title REQUIRED)
    Q_PROPERTY(Graphic* background MEMBER background REQUIRED)

public:
    void OnShow(const Datas& datas, Callback callback) override;
    QString GetName() const override { return "JubozoneModal"; }

private:
    Label* title = nullptr;
    Graphic* background = nullptr;
};
