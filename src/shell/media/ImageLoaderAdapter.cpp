/*
 * Answers what it can at once and streams only the rest. `LookUp` refuses empty input, decodes
 * inline data and tries the cache; when none of these settles the request, it returns a worker
 * that still has to be queued. The synchronous call queues it and waits, while the asynchronous
 * one subscribes to its end.
 */
#include "shell/media/ImageLoaderAdapter.h"

#include <QCoreApplication>
#include <QThread>

#include "platform/loop/Failure.h"
#include "shell/media/ImageMediaWorker.h"
#include "shell/media/MediaLoader.h"
#include "shell/util/Utilities.h"

namespace {

/// Either the answer, when no stream is needed, or the worker that must be queued to get it.
struct Lookup {
    MediaPtr media{};
    std::shared_ptr<ImageMediaWorker> worker{};
};

Lookup LookUp(const QString& cachePath, const QString& image, const QString& encoding, MediaOptions options) {
    if (cachePath.isEmpty() || image.isEmpty() || encoding.isEmpty()) {
        Log::Info("cachePath, image, or image_encoding was null");
        return {};
    }
    if (encoding == ImageMedia::GetB64EncodingCheck())
        return {options.shouldBuildResult ? std::make_shared<ImageMedia>(Utilities::DecodeBase64(image))
                                          : nullptr};

    auto worker = std::make_shared<ImageMediaWorker>(cachePath, image, options);
    if (worker->FinishFromCache()) return {worker->GetResultingMediaBlocking()};
    return {nullptr, worker};
}

}  // namespace

MediaPtr ImageLoaderAdapter::GetImageSync(const QString& cachePath, const QString& image,
                                          const QString& image_encoding, MediaOptions options) {
    const auto [media, worker] = LookUp(cachePath, image, image_encoding, options);
    // When there is a worker, `media` is none. On the main thread the worker is dropped unqueued,
    // since waiting would block the very loop that delivers its stream.
    if (!worker || QThread::currentThread() == QCoreApplication::instance()->thread()) return media;
    MediaLoader::GetInstance().RequestMedia(worker);
    return worker->GetResultingMediaBlocking();
}

void ImageLoaderAdapter::GetImageAsync(const QString& cachePath, const QString& image,
                                       const QString& image_encoding, MediaOptions options, QObject* owner,
                                       std::function<void(MediaPtr)> done) {
    // Stays empty when `LookUp` throws a `Failure`, so an owner still gets its answer below.
    Lookup lookup;
    try {
        lookup = LookUp(cachePath, image, image_encoding, options);
    } catch (const Failure& failure) {
        Log::Error(QStringLiteral("Couldn't fetch media: ") + failure.what());
    }

    if (const auto& worker = lookup.worker) {
        // Subscribed before queueing, or the job could end unheard. The callback holds a plain
        // pointer because a shared one, stored in the worker's own event, would keep the worker
        // alive.
        if (owner)
            worker->WorkIsFinished.Subscribe(
                owner, [job = worker.get(), done] { done(job->GetResultingMediaBlocking()); });
        MediaLoader::GetInstance().RequestMedia(worker);
    } else if (owner) {
        // Queued although the answer is known, so that `done` never runs inside this call.
        QMetaObject::invokeMethod(
            owner, [done, media = lookup.media] { Guard([&] { done(media); }); }, Qt::QueuedConnection);
    }
}
