/*
 * Fetches tiles over HTTP and keeps their decoded pictures. Want replaces the queue, DownloadNext
 * moves ids from it into the set of running downloads, and Receive stores each answer and starts
 * the next. A failure is stored as a null picture with its time, which holds off another request.
 */
#include "platform/map/TileCache.h"

#include "platform/net/HttpTransport.h"
#include "platform/services/Services.h"
#include "platform/widgets/Sprite.h"

namespace {

constexpr int HttpOk = 200;
constexpr QSize LargestTile(512, 512);

/// A null picture when the server gave none.
QImage PictureOf(const std::optional<HTTPResponse>& response) {
    if (!response || response->status != HttpOk) return {};
    try {
        const QImage picture = Sprite::Decode(response->body);
        return picture.scaled(picture.size().boundedTo(LargestTile))
            .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    } catch (const Failure& failure) {
        Log::Error(QStringLiteral("Couldn't read a map tile: ") + failure.what());
        return {};
    }
}

}  // namespace

void TileCache::Want(const std::vector<MapCamera::PlacedTile>& wanted) {
    if (urlTemplate.isEmpty()) return;
    // Each tile costs 1. With 40 wanted the limit is 80, which leaves room for others beside them,
    // such as the coarser ones that stand in.
    tiles.setMaxCost(std::max<qsizetype>(Capacity, 2 * std::ssize(wanted)));
    queued.clear();
    for (const auto& [id, frame] : wanted) {
        const Tile* known = tiles.object(id);
        // No timer asks again: a failed tile waits for the first call after the delay.
        const bool isDue =
            !known || (known->picture.isNull() && Loop::Get().RealTime() - known->answeredAt >= RetryDelay);
        if (isDue && !downloading.contains(id) && !queued.contains(id)) queued << id;
    }
    DownloadNext();
}

void TileCache::KeepOnly(const std::vector<MapCamera::PlacedTile>& shown) {
    queued.clear();
    // `keys` gives a copy, so removing while looping is sound. Running downloads go on, and their
    // tiles are still stored.
    for (const TileId& id : tiles.keys())
        if (std::ranges::find(shown, id, &MapCamera::PlacedTile::id) == shown.end()) tiles.remove(id);
}

QImage TileCache::Find(TileId id) const {
    // The lookup counts as a use, so painted tiles are the last to be evicted.
    const Tile* tile = tiles.object(id);
    return tile ? tile->picture : QImage();
}

void TileCache::DownloadNext() {
    while (!queued.isEmpty() && downloading.size() < ParallelDownloads) {
        const TileId id = queued.takeFirst();
        downloading << id;
        const QUrl url(QString(urlTemplate)
                           .replace("{z}", QString::number(id.zoom))
                           .replace("{x}", QString::number(id.x))
                           .replace("{y}", QString::number(id.y)));
        // The cache may be destroyed before the answer comes, which is then dropped.
        Services::Get<HttpTransport>().Get(url, [cache = QPointer(this), id](const auto& response) {
            if (cache) cache->Receive(id, response.response);
        });
    }
}

void TileCache::Receive(TileId id, const std::optional<HTTPResponse>& response) {
    const QImage picture = PictureOf(response);
    // Frees the slot that DownloadNext checks below.
    downloading.remove(id);
    tiles.insert(id, new Tile{picture, Loop::Get().RealTime()});
    DownloadNext();
    if (!picture.isNull()) OnTileArrived.Raise();
}
