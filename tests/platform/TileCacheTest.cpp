/*
 * Drives the tile cache with a fake network whose pending requests the test answers one by one, to
 * check its limits and its retries.
 */
#include "platform/map/TileCache.h"

#include "support/ScreenTest.h"

struct TileCacheTest : ScreenTest {
    TileCacheTest() { cache.SetUrlTemplate("http://127.0.0.1/{z}/{x}/{y}"); }

    // Wants a row of tiles at zoom 9, y 5, in place of the row wanted before.
    void Want(int first, int count) {
        std::vector<MapCamera::PlacedTile> row;
        for (int x = first; x < first + count; ++x) row.push_back({{9, x, 5}, {}});
        cache.Want(row);
    }

    TileCache cache;
};

TEST_F(TileCacheTest, DownloadsAndMemoryAreBounded) {
    http->pending.clear();
    Want(100, 20);
    // The new row replaces the first while its downloads fill the slots, so tiles still queued,
    // such as 110, are never fetched.
    Want(200, 1);
    EXPECT_EQ(std::ssize(http->pending), TileCache::ParallelDownloads);
    while (!http->pending.empty()) http->Take(http->pending.front().name).ReplyRaw(Samples::Png());
    EXPECT_TRUE(cache.Find({9, 110, 5}).isNull()) << "no longer wanted when its turn came";
    EXPECT_FALSE(cache.Find({9, 200, 5}).isNull());

    // As many newer tiles as the cache can hold push out tile 200.
    for (int x = 0; x < TileCache::Capacity; ++x) {
        Want(x, 1);
        http->Take(QString("/9/%1/5").arg(x)).ReplyRaw(Samples::Png());
    }
    EXPECT_TRUE(cache.Find({9, 200, 5}).isNull());

    // A hidden map keeps what it shows.
    cache.KeepOnly({{{9, 7, 5}, {}}});
    EXPECT_FALSE(cache.Find({9, 7, 5}).isNull());
    EXPECT_TRUE(cache.Find({9, 8, 5}).isNull());
}

TEST_F(TileCacheTest, AFailedTileIsAskedForAgainOnlyLater) {
    Want(0, 3);
    http->Take("/9/0/5").GiveNoResponse();
    http->Take("/9/1/5").ReplyRaw("<html>");
    http->Take("/9/2/5").ReplyRaw(Samples::Png());
    // With the list emptied, whatever is pending later was asked for by the next Want.
    http->pending.clear();
    Want(0, 3);
    EXPECT_FALSE(cache.IsLoading());

    Advance(TileCache::RetryDelay);
    Want(0, 3);
    // The tile without a response and the one that was no picture are asked for again; the good
    // one is still held.
    EXPECT_EQ(http->Count("/9/0/5") + http->Count("/9/1/5"), 2);
    EXPECT_EQ(http->Count("/9/2/5"), 0);
}
