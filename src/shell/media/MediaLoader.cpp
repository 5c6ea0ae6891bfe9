/*
 * A single thread runs the worker at the front of a queue to its end, then hands it to the main
 * loop, where its event is raised. `mutex` guards the queue and `isAlive`, and is released while a
 * worker runs so that new requests and shutdown are not held up.
 */
#include "shell/media/MediaLoader.h"

#include <QCoreApplication>

#include "platform/services/Services.h"

// Relies on `thread` being the last member, so that the others are ready when `Run` starts.
MediaLoader::MediaLoader() : thread(&MediaLoader::Run, this) {}

MediaLoader::~MediaLoader() {
    {
        const std::lock_guard lock(mutex);
        isAlive = false;
        for (const auto& worker : workerQueue) worker->Abort();
    }
    wake.notify_one();
    thread.join();
}

MediaLoader& MediaLoader::GetInstance() {
    static std::mutex firstUse;
    const std::lock_guard lock(firstUse);
    Services::ProvideDefault<MediaLoader>();
    return Services::Get<MediaLoader>();
}

void MediaLoader::RequestMedia(std::shared_ptr<IMediaWorker> worker) {
    {
        const std::lock_guard lock(mutex);
        workerQueue.push_back(std::move(worker));
    }
    wake.notify_one();
}

void MediaLoader::Run() {
    std::unique_lock lock(mutex);
    for (;;) {
        wake.wait(lock, [this] { return !isAlive || !workerQueue.empty(); });
        if (!isAlive) return;

        // Left in the queue while it runs, so that the destructor can abort it too.
        auto worker = workerQueue.front();
        lock.unlock();
        // Without the abort, a failed job would leave its waiters blocked.
        if (!Guard([&] { worker->Execute(); })) worker->Abort();
        lock.lock();
        workerQueue.pop_front();
        if (!isAlive) return;
        // The subscribers belong to the main loop, so the worker is handed over and released there.
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [worker = std::move(worker)] { std::exchange(worker->WorkIsFinished, {}).Raise(); },
            Qt::QueuedConnection);
    }
}
