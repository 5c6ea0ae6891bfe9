#pragma once

#include "Bench.h"
#include "platform/video/VideoPlayer.h"

/// The news clip "Jubo à l'entraînement", 720 × 400 at 25 pictures a second for six seconds, in its row.
class ClipBench : public Bench {
protected:
    /// Opens the news, and scrolls the clip's row to the top: its player, ready to be tapped.
    VideoPlayer* NewsClip();
    /// Starts the clip of `NewsClip`.
    void PlayNewsClip(VideoPlayer* player);
};
