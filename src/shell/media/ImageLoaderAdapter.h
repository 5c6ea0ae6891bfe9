#pragma once

#include "shell/media/Media.h"

/// Turns an image pair into bytes. The encoding "B64" means the data is the picture itself; any other means
/// it is a media path, streamed over the socket and kept in the cache folder.
namespace ImageLoaderAdapter {

/// Blocks until the media is there, and throws on malformed Base64 or a refused path. The main loop delivers
/// the stream and so cannot wait for it: there, media that is neither inline nor cached gives none.
MediaPtr GetImageSync(const QString& cachePath, const QString& image, const QString& image_encoding,
                      MediaOptions options = {});

/// `done` runs on the main loop, with none on any failure (which is logged), unless `owner` is gone.
void GetImageAsync(const QString& cachePath, const QString& image, const QString& image_encoding,
                   MediaOptions options, QObject* owner = nullptr, std::function<void(MediaPtr)> done = {});

}  // namespace ImageLoaderAdapter
