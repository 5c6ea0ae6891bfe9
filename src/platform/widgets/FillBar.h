/*
 * Holds the two ends of a bar's fill, each clamped to 0 to 1 by one shared setter that signals
 * only a real change; the ends are not kept in order.
 */
#pragma once

#include "platform/widgets/Graphic.h"

/// A bar filled between two anchors, each a share of its width. Its look is `ProgressTrack.qml`.
class FillBar : public Graphic {
    Q_OBJECT
    QML_NAMED_ELEMENT(FillBarBase)
    Q_PROPERTY(double anchorMin READ AnchorMin WRITE SetAnchorMin NOTIFY anchorsMoved)
    Q_PROPERTY(double anchorMax READ AnchorMax WRITE SetAnchorMax NOTIFY anchorsMoved)

public:
    double AnchorMin() const { return anchorMin; }
    void SetAnchorMin(double share) { Move(anchorMin, share); }
    double AnchorMax() const { return anchorMax; }
    void SetAnchorMax(double share) { Move(anchorMax, share); }

signals:
    void anchorsMoved();

private:
    void Move(double& anchor, double share) {
        // NaN fails `share > 0` and so becomes 0; 1.4 becomes 1.
        share = share > 0 ? std::min(share, 1.0) : 0;
        if (std::exchange(anchor, share) != share) emit anchorsMoved();
    }

    double anchorMin = 0, anchorMax = 1;
};
