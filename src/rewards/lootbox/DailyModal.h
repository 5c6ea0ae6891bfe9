#pragma once

#include "shell/navigation/Panel.h"

/// The loot box as a week's calendar. It only shows the chest opening, and claims nothing.
class DailyModal : public Modal {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Button* buttonText MEMBER buttonText REQUIRED)
    /// The days of the week up to this one are lit.
    Q_PROPERTY(int day MEMBER day NOTIFY changed)
    Q_PROPERTY(bool taken MEMBER taken NOTIFY changed)

public:
    void OnShow(const Datas& datas, Callback callback) override;
    QString GetName() const override { return "DailyModal"; }
    Q_INVOKABLE void OnTake();

signals:
    void changed();

private:
    Button* buttonText = nullptr;
    int day = 0;
    bool taken = false;
};
