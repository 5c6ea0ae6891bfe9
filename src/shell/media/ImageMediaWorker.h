#pragma once

#include <condition_variable>
#include <mutex>
#include <optional>

#include "shell/media/Media.h"

/// Fetches one media path from the cache or the server. A cache file appears whole or not at all.
class ImageMediaWorker : public IMediaWorker, public std::enable_shared_from_this<ImageMediaWorker> {
public:
    /// Throws on a path that would name anything but a file of the cache folder.
    ImageMediaWorker(const QString& cachePath, const QString& mediaPath, MediaOptions options);

    /// Ends the job from the cache file, when that is allowed and there is one. Any thread.
    bool FinishFromCache();

    void Execute() override;
    void Abort() override { OnWorkFinished(nullptr); }
    MediaPtr GetResultingMediaBlocking() override;

private:
    MediaPtr Stream();
    void WriteInCache(const IMedia& media) const;
    void OnWorkFinished(MediaPtr media);

    const QString imageAPIpath, imageCachePath;
    const MediaOptions options;

    std::mutex mutex;
    std::condition_variable changed;
    /// Each is set once, to none on failure.
    std::optional<MediaPtr> streamed, resultMedia;
};
