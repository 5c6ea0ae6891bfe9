/*
 * Streams media to the client in place of the server: AwaitRequest takes an api:get-media request,
 * Chunk sends bytes, and End closes the stream with the reply to that request. Fetch collects what
 * the loader delivers in results, with "none" for a missing media, so order and failures can be
 * compared in one list. One stream runs at a time, so a test must end or break it before the next
 * request appears. The picture tests add a budget for decoded sprites and watch which of them is
 * given back.
 */
#include <QBuffer>
#include <QDir>
#include <future>

#include "shell/media/ImageLoaderAdapter.h"
#include "shell/media/MediaStream.h"
#include "shell/media/SpriteCache.h"
#include "support/FullDisk.h"
#include "support/ScreenTest.h"

namespace {

class MediaTest : public ScreenTest {
protected:
    void Fetch(const QString& path, MediaOptions options = {}, const QString& encoding = "Binary") {
        ImageLoaderAdapter::GetImageAsync(
            Utilities::GetCachePath(), path, encoding, options, &listener,
            [this](MediaPtr media) { results << (media ? media->GetAsByteArray() : "none"); });
    }
    QString AwaitRequest() {
        WaitFor([this] { return socket->Count("api:get-media") > 0; }, "a media request");
        return Field<QString>(socket->Take("api:get-media"), "mediapath");
    }
    void Chunk(const QByteArray& bytes) { socket->Push("api:stream-media", {}, {bytes}); }
    void End(bool success = true) { socket->Push("api:get-media", {{"success", success}, {"message", "?"}}); }
    QByteArrayList Results(qsizetype count) {
        WaitFor([&] { return results.size() >= count; }, "the media");
        return results;
    }
    // Hidden files are listed too, so a partial file left under a dot name would be noticed.
    static QStringList CachedFiles() {
        return QDir(Utilities::GetCachePath()).entryList(QDir::Files | QDir::Hidden);
    }

    QByteArrayList results;
};

/// Pictures of one colour, as the server would stream them, each shown in a picture of its own.
class PictureBudgetTest : public MediaTest {
protected:
    static constexpr int Side = 64;
    // Four bytes for a pixel: 64 * 64 * 4 = 16384. The budget below is then 40960 bytes, which
    // holds two pictures but not three.
    static constexpr qsizetype PictureBytes = Side * Side * 4;

    struct Shown {
        QColor colour;
        Sprite kept;
        Image* picture;
    };

    void TearDown() override {
        // The budget is set on Sprite itself and not on an object of this test, so it must go back
        // or later tests in the process would run with this small one.
        Sprite::SetBudget(budgetBefore);
        MediaTest::TearDown();
    }

    /// Streams the picture once, shows it, and lets the time pass after which it may be given back.
    Shown& Show(QColor colour) {
        auto* picture = new Image(Window()->contentItem());
        picture->setSize({Side, Side});
        shown.push_back({colour, {}, picture});
        Shown& one = shown.back();
        picture->SetSprite(SpriteCache::GetAsync(one.kept, Path(one), "Binary", "no picture :: "));
        EXPECT_EQ(AwaitRequest(), Path(one));
        QImage image(Side, Side, QImage::Format_RGB32);
        image.fill(colour);
        QBuffer buffer;
        image.save(&buffer, "png");
        Chunk(buffer.data());
        End();
        // The comma draws afresh on each try before looking at the result, since the picture may
        // arrive between two draws.
        WaitFor([&] { return Draw(), !picture->Drawn().isNull(); }, "the picture");
        Advance(3s);
        return one;
    }
    // The name of a QColor starts with a #, which mid(1) cuts off: pure red gives
    // /pictures/ff0000.png.
    static QString Path(const Shown& one) { return "/pictures/" + one.colour.name().mid(1) + ".png"; }
    static bool Draws(const Shown& one, int side) {
        const QImage& drawn = one.picture->Drawn();
        // Drawn is measured in device pixels: at a ratio of 2, a side of 64 must be 128 wide. A
        // drawing still held at another size therefore does not pass.
        return drawn.width() == side * one.picture->window()->effectiveDevicePixelRatio() &&
               drawn.pixelColor(drawn.width() / 2, drawn.height() / 2) == one.colour;
    }

    /// Room for two and a half of them, beside the app's own.
    const qsizetype budgetBefore = Sprite::SetBudget(PictureBytes * 5 / 2);
    // A list, because Show keeps and returns references to its elements, which must stay valid
    // when later pictures are added.
    std::list<Shown> shown;
};

TEST_F(MediaTest, StreamsOneFileAtATimeAndThenReadsTheCache) {
    // The cache goes by file name alone: /b/one.png finds the one.png just streamed and gets 1234
    // without a request of its own, so the next request is for /a/two.png.
    for (const QString path : {"/a/one.png", "/b/one.png", "/a/two.png"}) Fetch(path);
    EXPECT_EQ(AwaitRequest(), "/a/one.png");
    Chunk("12");
    // A stream event with no attachment adds nothing and does not end the stream.
    socket->Push("api:stream-media");
    Chunk("34");
    EXPECT_THAT(CachedFiles(), testing::IsEmpty());
    EXPECT_EQ(socket->Count("api:get-media"), 0);
    End();

    EXPECT_EQ(AwaitRequest(), "/a/two.png");
    Chunk("partial");
    // A refusal at the end discards the bytes already received: the result is "none", and two.png
    // is not in the cache.
    End(false);
    EXPECT_THAT(Results(3), testing::ElementsAre("1234", "1234", "none"));
    EXPECT_THAT(CachedFiles(), testing::ElementsAre("one.png"));
}

TEST_F(MediaTest, OnAFullDiskTheFilesStillArriveAndTheLogIsToldOnce) {
    OnAFullDisk(3, [this] {
        for (const QString path : {"one.png", "two.png"}) {
            Fetch(path);
            AwaitRequest();
            Chunk("1234");
            End();
        }
        EXPECT_THAT(Results(2), testing::ElementsAre("1234", "1234"));
    });
    EXPECT_THAT(CachedFiles(), testing::IsEmpty());
    // Two files could not be saved, yet one line is logged. The failure is not final either: once
    // the disk has room, three.png is written.
    EXPECT_EQ(LoggedLines().filter("Couldn't save media in cache").size(), 1);

    Fetch("three.png");
    AwaitRequest();
    Chunk("5678");
    End();
    Results(3);
    EXPECT_THAT(CachedFiles(), testing::ElementsAre("three.png"));
}

TEST_F(MediaTest, AStreamThatBreaksOffFailsAndCannotFeedTheNext) {
    for (const QString path : {"silent", "cut", "empty", "huge", "whole"}) Fetch(path);
    AwaitRequest();
    // A chunk restarts the wait: 28 s pass without a reconnection because the chunk at 14 s broke
    // the silence, and 15 s after that chunk the link is dropped.
    Advance(14s);
    Chunk("a");
    Advance(14s);
    EXPECT_EQ(socket->reconnections, 0);
    Advance(1s);
    EXPECT_EQ(socket->reconnections, 1);

    // A stream cut by the connection is asked for again, up to MaxAttempts requests in all, and
    // then given up as "none". These drops do not add to reconnections, so the 2 expected below
    // comes from the silence and the excess size.
    for (int attempt = 0; attempt < MediaStream::MaxAttempts; ++attempt) {
        EXPECT_EQ(AwaitRequest(), "cut");
        Chunk("b");
        socket->SetConnected(false);
        socket->SetConnected(true);
    }

    EXPECT_EQ(AwaitRequest(), "empty");
    End();

    AwaitRequest();
    const QByteArray megabyte(1 << 20, 'x');
    // The <= sends one chunk more than fits, so the total passes MaxBytes. Chunks carry no path,
    // so without a new connection the rest of this file could end up in the next one.
    for (qsizetype sent = 0; sent <= MediaStream::MaxBytes; sent += megabyte.size()) Chunk(megabyte);
    EXPECT_EQ(socket->reconnections, 2);

    AwaitRequest();
    Chunk("c");
    End();
    EXPECT_THAT(Results(5), testing::ElementsAre("none", "none", "none", "none", "c"));
    EXPECT_THAT(CachedFiles(), testing::ElementsAre("whole"));
}

TEST_F(MediaTest, UnusablePairsGiveNoMediaAndAskForNothing) {
    // The explicit length of 3 keeps the zero character in the last path; without it, fromLatin1
    // would stop after the a.
    const QStringList paths{"", "a/", "a/.", "a/..", "..\\up", QString::fromLatin1("a\0b", 3)};
    for (const QString& path : paths) Fetch(path);
    Fetch("not base 64!", {}, "B64");
    EXPECT_THAT(Results(paths.size() + 1), testing::Each(QByteArray("none")));
    EXPECT_EQ(socket->Count("api:get-media"), 0);
}

TEST_F(MediaTest, ABlockingGetterOnTheMainLoopStillEndsUpShowingItsPicture) {
    Config().avatars[0] = {
        .id = "a1", .name = "", .image_encoding = "Binary", .image = "/a1.png", ._sprite = {}};
    SignIn();
    const Image* avatar = Find<Image>("HomePartnerPanel/avatarImage");
    // The stream needs the main loop, so a getter that waited here would hold up its own answer.
    // There is no picture at first, and the screen must pick it up once the stream has ended.
    EXPECT_FALSE(avatar->HasSprite());
    AwaitRequest();
    Chunk(Samples::Png());
    End();
    WaitFor([&] { return avatar->HasSprite(); });
}

TEST_F(MediaTest, AnotherThreadBlocksUntilTheStreamEndsOrTheAppQuits) {
    // The folder is looked up once, on the main thread, and copied into the lambda, so the worker
    // threads do not ask for it themselves.
    const auto fetch = [folder = Utilities::GetCachePath()](QString path) {
        return ImageLoaderAdapter::GetImageSync(folder, path, "Binary", {.writeInCache = false});
    };
    auto first = std::async(std::launch::async, fetch, "first");
    AwaitRequest();
    Chunk("bytes");
    End();
    EXPECT_EQ(first.get()->GetAsByteArray(), "bytes");

    auto second = std::async(std::launch::async, fetch, "second");
    AwaitRequest();
    Chunk("half");
    // The stream is still open, so quitting must release the worker; otherwise second.get() would
    // wait for ever.
    QuitApp();
    EXPECT_FALSE(second.get());
    EXPECT_THAT(CachedFiles(), testing::IsEmpty());
}

TEST_F(PictureBudgetTest, TheLeastRecentlyDrawnIsGivenBackAndDecodedAgainFromTheFileCacheWhenDrawn) {
    Shown& first = Show(Qt::red);
    Shown& second = Show(Qt::green);
    const Shown& third = Show(Qt::blue);
    // Three pictures need 49152 bytes against a budget of 40960, so one has to go, and red was
    // drawn longest ago.
    EXPECT_FALSE(first.kept.IsDecoded());
    EXPECT_TRUE(second.kept.IsDecoded());
    EXPECT_TRUE(third.kept.IsDecoded());
    EXPECT_LE(Sprite::DecodedBytes(), PictureBytes * 5 / 2);
    EXPECT_TRUE(Draws(first, Side)) << "a picture given back stays on view";

    // Drawn at another size, it is read again from the disk while the server says nothing.
    first.picture->setSize({Side / 2, Side / 2});
    WaitFor([&] { return Draw(), Draws(first, Side / 2); }, "the picture drawn again");
    EXPECT_EQ(socket->Count("api:get-media"), 0);
    EXPECT_TRUE(first.kept.IsDecoded());
    // Decoding red again asks for room once more. Green pays for it, because blue was shown after
    // green.
    EXPECT_FALSE(second.kept.IsDecoded()) << "the least recently drawn goes next";
    EXPECT_TRUE(third.kept.IsDecoded());

    // Without its file, it is asked of the server; refused, the picture falls back to the layout's drawing.
    for (const QString& file : CachedFiles()) QFile::remove(Utilities::GetCachePath() + file);
    second.picture->setSize({Side / 2, Side / 2});
    EXPECT_TRUE(Draws(second, Side)) << "what was drawn stays while it is fetched";
    EXPECT_EQ(AwaitRequest(), Path(second));
    End(false);
    WaitFor([&] { return Draw(), second.picture->Drawn().isNull(); }, "the placeholder");
    EXPECT_FALSE(second.picture->HasSprite());
}

}  // namespace
