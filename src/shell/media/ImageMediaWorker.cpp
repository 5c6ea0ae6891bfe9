/*
 * Ends a job from its cache file or, failing that, from a stream that the main loop receives while
 * the calling thread waits. `mutex` guards both results and `changed` announces them. Reading the
 * cache, streaming and aborting all end in `OnWorkFinished`, where the first result stands.
 */
#include "shell/media/ImageMediaWorker.h"

#include <QCoreApplication>
#include <QFile>
#include <QSaveFile>

#include "platform/storage/WriteReport.h"
#include "shell/media/MediaStream.h"
#include "shell/util/Utilities.h"

namespace {
WriteReport cacheWrites("Err :: ImageMediaWorker 99 - Couldn't save media in cache : ");
}

ImageMediaWorker::ImageMediaWorker(const QString& cachePath, const QString& mediaPath,
                                   MediaOptions mediaOptions)
    : imageAPIpath(mediaPath),
      imageCachePath(Utilities::ConstructPath(cachePath, mediaPath)),
      options(mediaOptions) {
    // The last part of the path must be a plain name: "a/b.png" gives "b.png", while "a/" gives an
    // empty name and throws.
    const QString name = mediaPath.section('/', -1);
    if (name.isEmpty() || name == "." || name == ".." || name.contains('\\') || name.contains(QChar::Null))
        throw Failure("the media path names no file");
}

bool ImageMediaWorker::FinishFromCache() {
    QFile file(imageCachePath);
    if (!options.checkInCache || !file.exists()) return false;

    MediaPtr media;
    // A file that exists ends the job even when no result is wanted or it cannot be opened; the
    // media is then none and nothing is streamed.
    if (options.shouldBuildResult && file.open(QIODevice::ReadOnly))
        media = std::make_shared<ImageMedia>(file.readAll());
    else if (options.shouldBuildResult)
        Log::Error("ERR :: Avatar 74 - Loading from cache" + file.errorString());
    OnWorkFinished(media);
    return true;
}

void ImageMediaWorker::Execute() {
    // Tried again here because an earlier job in the queue may have written the file meanwhile.
    if (FinishFromCache()) return;
    const MediaPtr media = Stream();
    if (media && options.writeInCache) WriteInCache(*media);
    OnWorkFinished(options.shouldBuildResult ? media : nullptr);
}

MediaPtr ImageMediaWorker::Stream() {
    // The queued request does not keep the job alive. Once it runs, the fetch's callback does, so
    // a late answer still finds its target.
    const auto request = [weak = weak_from_this()] {
        const auto self = weak.lock();
        if (!self) return;
        MediaStream::Fetch(self->imageAPIpath, [self](MediaPtr media) {
            const std::lock_guard lock(self->mutex);
            self->streamed = std::move(media);
            self->changed.notify_all();
        });
    };
    QMetaObject::invokeMethod(QCoreApplication::instance(), request, Qt::QueuedConnection);

    std::unique_lock lock(mutex);
    // A failed fetch stores a null pointer, which still counts as set and ends the wait. An abort
    // ends it through `resultMedia`.
    changed.wait(lock, [this] { return streamed || resultMedia; });
    return streamed.value_or(nullptr);
}

void ImageMediaWorker::WriteInCache(const IMedia& media) const {
    const QByteArray bytes = media.GetAsByteArray();
    QSaveFile file(imageCachePath);
    // The chain stops at the first failure, so a short write never reaches `commit`, which alone
    // puts the file in place.
    cacheWrites.Note(
        file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.flush() && file.commit(),
        file.errorString());
}

void ImageMediaWorker::OnWorkFinished(MediaPtr media) {
    const std::lock_guard lock(mutex);
    if (!resultMedia) resultMedia = std::move(media);
    changed.notify_all();
}

MediaPtr ImageMediaWorker::GetResultingMediaBlocking() {
    std::unique_lock lock(mutex);
    changed.wait(lock, [this] { return resultMedia.has_value(); });
    return *resultMedia;
}
