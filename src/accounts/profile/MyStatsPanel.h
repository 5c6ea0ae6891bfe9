/*
 * Refreshes the statistics each time the panel is to be shown, and leaves it to that refresh to
 * call the panel's callback.
 */
#pragma once

#include "accounts/profile/StatisticsLines.h"
#include "shell/navigation/Panel.h"

/// All of the user's statistics.
class MyStatsPanel : public Panel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(StatisticsLines* lines MEMBER lines REQUIRED)

public:
    void OnShow(const Datas&, Callback callback) override { lines->Refresh(callback); }
    QString GetName() const override { return "MyStats"; }

private:
    StatisticsLines* lines = nullptr;
};
