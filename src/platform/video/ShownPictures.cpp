/*
 * Follows a picture through three steps, received, drawn and swapped, under one lock, and records
 * it at the last.
 */
#include "platform/video/ShownPictures.h"

#include <chrono>

namespace {

double NowMs() {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

}  // namespace

void ShownPictures::Received(qint64 time, qint64 clock) {
    const std::lock_guard locked(lock);
    received = Pending{time, clock, NowMs()};
}

void ShownPictures::Drawn() {
    const std::lock_guard locked(lock);
    // Moved, not copied, so a picture is recorded once however many frames repeat it.
    drawn = std::exchange(received, std::nullopt);
}

void ShownPictures::Swapped() {
    const std::lock_guard locked(lock);
    if (!drawn || pictures.size() >= Kept) return;
    const double now = NowMs();
    // Sent 20 ms behind its place and swapped 30 ms after receipt, a picture is 50 ms behind.
    pictures.push_back(
        {drawn->time, double(drawn->clock - drawn->time) / 1e3 + now - drawn->receivedMs, now});
    drawn.reset();
}

std::vector<ShownPictures::Picture> ShownPictures::Pictures() const {
    const std::lock_guard locked(lock);
    return pictures;
}
