#pragma once

#include <QCache>
#include <QImage>
#include <QSet>

#include "platform/loop/Loop.h"
#include "platform/map/MapCamera.h"

struct HTTPResponse;

/// Downloads tiles a few at a time, and keeps those used last.
class TileCache : public QObject {
public:
    /// In tiles. A viewport that needs more gets more.
    static constexpr qsizetype Capacity = 64;
    static constexpr qsizetype ParallelDownloads = 6;
    /// A tile that failed is not asked for again sooner.
    static constexpr Seconds RetryDelay = 10s;

    void SetUrlTemplate(const QString& value) { urlTemplate = value; }
    /// Fetches those that are missing, in order, in place of the ones still queued.
    void Want(const std::vector<MapCamera::PlacedTile>& wanted);
    /// Forgets every tile but those, as a hidden map does: what it shows again is there at once.
    void KeepOnly(const std::vector<MapCamera::PlacedTile>& shown);
    /// A null picture while the tile is missing.
    QImage Find(TileId id) const;

    bool IsLoading() const { return !downloading.isEmpty(); }

    Event<> OnTileArrived;

private:
    struct Tile {
        QImage picture;
        Seconds answeredAt;
    };
    void DownloadNext();
    void Receive(TileId id, const std::optional<HTTPResponse>& response);

    QString urlTemplate;
    QCache<TileId, Tile> tiles{Capacity};
    QList<TileId> queued;
    QSet<TileId> downloading;
};
