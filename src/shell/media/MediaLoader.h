#pragma once

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include "shell/media/Media.h"

/// Runs media workers one at a time, in order, on a background thread. The socket's chunks carry no name,
/// so two streams must never overlap.
class MediaLoader {
public:
    MediaLoader();
    /// Aborts every worker, so that quitting never waits for the server.
    ~MediaLoader();

    /// Made on first use.
    static MediaLoader& GetInstance();
    void RequestMedia(std::shared_ptr<IMediaWorker> worker);

private:
    void Run();

    std::mutex mutex;
    std::condition_variable wake;
    /// The front worker is the one running.
    std::deque<std::shared_ptr<IMediaWorker>> workerQueue;
    bool isAlive = true;
    std::thread thread;
};
