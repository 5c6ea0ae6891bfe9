#pragma once

#include "accounts/profile/StatisticsLines.h"
#include "platform/widgets/Button.h"

/// The statistics drawer at the foot of a screen. It follows a drag a little, and a tap or a short drag opens
/// or closes it. Its look is `StatisticsDrawer.qml`.
class Draggable : public Button {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(StatisticsLines* lines MEMBER lines REQUIRED)
    /// 0 at the closed place and 1 at the open one.
    Q_PROPERTY(double lift READ Lift NOTIFY moved)
    /// Settled at the open place, or on its way there.
    Q_PROPERTY(bool open READ IsOpen NOTIFY moved)

public:
    double Lift() const { return position / Travel; }
    bool IsOpen() const { return direction; }
    /// The release: the drawer goes to whichever of its two places is farther.
    void Click() override;

signals:
    void moved();

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void itemChange(ItemChange change, const ItemChangeData& value) override;

private:
    static constexpr double Travel = 70;

    void Settle(bool open);
    void UpdateStatistics() { lines->Refresh(); }

    StatisticsLines* lines = nullptr;
    /// Above the closed place, in the units of `Travel`.
    double position = 0;
    /// The pointer's height at the previous drag step.
    std::optional<double> mouseInitial;
    /// The drawer is open.
    bool direction = false;
};
