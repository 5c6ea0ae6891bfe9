#pragma once

#include <QtGlobal>
#include <mutex>
#include <optional>
#include <vector>

/// What became of a clip's pictures: the place of each one that reached the screen, and how far behind the
/// decoder's clock it was then. Told from the window's thread and its render thread.
class ShownPictures {
public:
    struct Picture {
        /// Its place in the clip, in microseconds.
        qint64 time;
        double behindMs;
        /// When, in milliseconds of the steady clock.
        double shownMs;
    };

    /// A picture has come, sent when the decoder's clock stood at `clock`.
    void Received(qint64 time, qint64 clock);
    /// The last picture received is in the next frame.
    void Drawn();
    /// That frame is on screen.
    void Swapped();

    /// The first ones, in order.
    std::vector<Picture> Pictures() const;

private:
    struct Pending {
        qint64 time, clock;
        double receivedMs;
    };

    /// About ten minutes of a clip.
    static constexpr size_t Kept = 1 << 14;

    mutable std::mutex lock;
    std::optional<Pending> received, drawn;
    std::vector<Picture> pictures;
};
