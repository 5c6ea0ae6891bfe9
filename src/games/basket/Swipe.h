#pragma once

#include <QPointF>
#include <QVector3D>
#include <deque>
#include <optional>

#include "platform/loop/Loop.h"

namespace Jubolark::AR {

/// The last few places of a finger, in screen pixels, and the throw that they make.
/// They are sampled sixty times a second at any frame rate, so that a flick is as strong on every device.
class Swipe {
public:
    Swipe(QPointF press, Seconds now) : seen{press, now}, lastTick(now), samples{seen} {}

    void Follow(QPointF pointer, Seconds now);
    /// The force of the throw; none for a gesture that is no throw.
    std::optional<QVector3D> Release(QPointF pointer, Seconds now);

private:
    struct Sample {
        QPointF position;
        Seconds time;
    };

    Sample seen;
    Seconds lastTick;
    std::deque<Sample> samples;
};

}  // namespace Jubolark::AR
