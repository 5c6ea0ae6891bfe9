/*
 * Resamples a gesture at even ticks and turns its last stretch into a force. Release feeds the
 * final point to Follow, then measures from the oldest sample kept.
 */
#include "games/basket/Swipe.h"

#include <QLineF>

namespace Jubolark::AR {

namespace {

constexpr Seconds Tick(1.0 / 60);
constexpr size_t MostSamples = 5;
constexpr double SmallestMove = 0.01, SmallestRise = 15;
/// Divided by the swipe's duration, this gives the forward force.
constexpr double ForwardPush = 25;

}  // namespace

void Swipe::Follow(QPointF pointer, Seconds now) {
    while (lastTick + Tick < now) {
        lastTick += Tick;
        // A first call 40 ms after the press adds the points at about 42% and 83% of the way.
        const QPointF position =
            QLineF(seen.position, pointer).pointAt((lastTick - seen.time) / (now - seen.time));
        // A resting finger adds no samples, so its pause lengthens the time that Release divides
        // by.
        if (QLineF(samples.back().position, position).length() < SmallestMove) continue;
        if (samples.size() == MostSamples) samples.pop_front();
        samples.push_back({position, lastTick});
    }
    seen = {pointer, now};
}

std::optional<QVector3D> Swipe::Release(QPointF pointer, Seconds now) {
    Follow(pointer, now);
    const QPointF travel = pointer - samples.front().position;
    if (travel.y() < SmallestRise || samples.size() == 2) return std::nullopt;
    // A stretch of 100 ms pushes with 250; one tick is the shortest that counts.
    return QVector3D(travel.x(), travel.y(),
                     ForwardPush / std::max(now - samples.front().time, Tick).count());
}

}  // namespace Jubolark::AR
