/*
 * Plays clips through the app's player while decoders run as child processes, some of them the
 * real program and others shell scripts posing as one. The fixture lays the player over the window
 * and notes its three signals as words in one list, which the tests compare with the order they
 * expect. Whether a decoder lives is read from the list of child processes, and whether a picture
 * arrived from the window's centre pixel. A scripted decoder reaches the player through the
 * services, so it has to be provided before the clip is played.
 */
#include <malloc.h>

#include <QElapsedTimer>
#include <QQmlEngine>

#include <csignal>

#include "platform/services/Services.h"
#include "platform/video/DecoderLink.h"
#include "platform/video/DecoderStream.h"
#include "platform/video/VideoPlayer.h"
#include "support/Journey.h"
#include "support/Processes.h"

namespace {

/// Makes a use of freed memory crash every time, also inside the decoder, where no sanitizer looks.
constexpr int FreedMemoryPattern = 0xA5;

/// Bytes written as they stand, with no length before them.
struct RawBytes {
    QByteArray bytes;
    friend QDataStream& operator<<(QDataStream& stream, const RawBytes& raw) {
        // The stream's own operator for a QByteArray puts a 32-bit size first, which would shift
        // the pixels by four bytes.
        stream.writeRawData(raw.bytes.constData(), int(raw.bytes.size()));
        return stream;
    }
};

/// The real decoder, in a player laid over the app.
class RealVideo : public Journey {
protected:
    void SetUp() override {
        // glibc fills a block with this byte when it is freed and with its complement, 0x5A, when
        // it is allocated. Set before the launch, so that it covers what the app allocates from
        // its start.
        mallopt(M_PERTURB, FreedMemoryPattern);
        Launch();
        QQmlComponent layout(qmlEngine(&Gui()), QUrl("qrc:/JuboLark/VideoView.qml"));
        player = qobject_cast<VideoPlayer*>(layout.create());
        // The created object has no parent yet. The window becomes its owner, while the content
        // item becomes its visual parent, without which it would not be drawn.
        player->setParent(Window());
        player->setParentItem(Window()->contentItem());
        player->setSize(Window()->size());
        player->setZ(2);
        // The words land in the order in which the signals come, so comparing the list once checks
        // what was told, how often and in what order.
        player->OnPrepared.Subscribe(&listener, [this] { events << "prepared"; });
        player->OnEndReached.Subscribe(&listener, [this] { events << "end"; });
        player->OnError.Subscribe(&listener, [this](const QString&) { events << "error"; });
    }

    static QList<qint64> Decoders() { return RunningChildren("jubolark-decoder"); }

    QRgb CentrePixel() const {
        return Window()->grabWindow().pixel(Window()->width() / 2, Window()->height() / 2);
    }

    /// A decoder that runs that shell script.
    QString FakeDecoder(const QString& name, const QByteArray& script) const {
        const QString path = folder.filePath(name);
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly)) throw Failure("The fake decoder cannot be written");
        file.write("#!/bin/sh\n" + script);
        // Closing writes out what is buffered, and Linux refuses to run a file that is still open
        // for writing.
        file.close();
        file.setPermissions(file.permissions() | QFile::ExeOwner);
        return path;
    }

    /// A decoder that sends what the stream gives, then goes on with that script.
    template <class... Figures>
    QString Telling(const QString& name, const QByteArray& then, Figures... figures) const {
        // The figures go through a file because a shell variable cannot hold zero bytes. The
        // script finds the file's path in $told.
        QFile told(folder.filePath(name + ".told"));
        if (!told.open(QIODevice::WriteOnly)) throw Failure("The fake decoder's words cannot be written");
        // The type of each argument decides the bytes written: one for a quint8, four for a
        // qint32, eight for a qint64 or a double, the highest byte first. Callers therefore cast
        // their figures to the exact type.
        QDataStream stream(&told);
        (stream << ... << figures);
        told.close();
        return FakeDecoder(name, "told='" + told.fileName().toUtf8() + "'\n" + then);
    }

    void UseDecoder(const QString& program) const {
        Services::Provide<VideoDecoder>(std::make_shared<ProcessDecoder>(program));
    }

    /// What the player says of a clip played with that decoder, once it has said something.
    QStringList EventsWith(const QString& program) {
        // Words left by an earlier program would end the wait below at once.
        events.clear();
        UseDecoder(program);
        player->SetUrl("video/tutorial.mp4");
        player->Play();
        WaitFor([&] { return !events.isEmpty(); }, program);
        return events;
    }

    // /bin/sh is often a link. If it leads to /usr/bin/dash, the name to look for among the
    // children is "dash".
    static inline const QString Shell = QFileInfo("/bin/sh").canonicalFilePath().section('/', -1);

    VideoPlayer* player = nullptr;
    QStringList events;
    QTemporaryDir folder;
};

TEST_F(RealVideo, PlaysABuiltInClipToItsEndAndStopsWhenHidden) {
    // Taken before the clip starts, so that a change of this pixel shows that a frame was really
    // drawn.
    const QRgb ground = CentrePixel();
    player->SetUrl("video/tutorial.mp4");
    player->Play();
    WaitFor([&] { return player->IsPrepared() && CentrePixel() != ground; }, "a decoded frame");
    EXPECT_NEAR(player->Length().count(), 10, 0.5);
    EXPECT_EQ(Decoders().size(), 1) << "the clip is decoded in a process of its own";
    WaitFor([&] { return !player->IsPlaying(); }, "the end");
    EXPECT_EQ(events, QStringList({"prepared", "end"}));
    WaitFor([&] { return Decoders().isEmpty(); }, "the decoder's end with the clip's");

    player->Play();
    WaitFor([&] { return player->property("progress").toDouble() > 0; }, "the second playing");
    player->SetActive(false);
    EXPECT_FALSE(player->IsPlaying());
    WaitFor([&] { return Decoders().isEmpty(); }, "the decoder's end once the player is hidden");
}

TEST_F(RealVideo, AClipWhoseDecoderDiesEndsInAnErrorAndTheNextPlayStartsAnother) {
    player->SetUrl("video/tutorial.mp4");
    player->Play();
    WaitFor([&] { return player->property("progress").toDouble() > 0; }, "the clip playing");
    ASSERT_EQ(Decoders().size(), 1);
    // SIGKILL cannot be caught, so the decoder says nothing before it goes: the error has to come
    // from the player's own side.
    kill(pid_t(Decoders().first()), SIGKILL);
    WaitFor([&] { return events.size() == 2; }, "the player's word on it");
    EXPECT_EQ(events, QStringList({"prepared", "error"}));
    EXPECT_FALSE(player->IsPlaying());

    player->Play();
    WaitFor([&] { return player->property("progress").toDouble() > 0; }, "the clip playing again");
    EXPECT_EQ(Decoders().size(), 1);
}

TEST_F(RealVideo, AClipWhosePlaceIsKeptGoesOnFromThereAndForgetsItAtTheEnd) {
    // The clip lasts about ten seconds, so 8 s is a progress of 0.8 and leaves two seconds to
    // play. The limit of six seconds below lies between that and a whole playing.
    const auto place = std::make_shared<std::optional<Seconds>>(8s);
    player->KeepPlaceIn(place);
    player->SetUrl("video/tutorial.mp4");
    player->Prepare();
    WaitFor([&] { return player->IsPrepared(); }, "the clip");
    EXPECT_NEAR(player->property("progress").toDouble(), 0.8, 0.05);
    QElapsedTimer played;
    played.start();
    player->Play();
    WaitFor([&] { return !player->IsPlaying(); }, "the end");
    EXPECT_LT(played.elapsed(), 6'000) << "it played from 8 s, not from the beginning";
    // The test and the player share this optional, so the test sees it emptied once the clip has
    // ended.
    EXPECT_FALSE(*place);
}

TEST_F(RealVideo, AClipWhoseServerStopsAnsweringEndsItsDecoderWithItsScreen) {
    server.Freeze();
    player->SetUrl(server.Address() + "/videos/entrainement.mp4");
    player->Play();
    WaitFor([&] { return Decoders().size() == 1; }, "the decoder");
    QTest::qWait(2'000);
    EXPECT_FALSE(player->IsPrepared());
    player->SetActive(false);
    WaitFor([&] { return Decoders().isEmpty(); }, "the decoder's end with its screen");
    // Once thawed, the server can answer again. The second that follows gives a late answer time
    // to show up as a word in the list.
    server.Thaw();
    QTest::qWait(1'000);
    EXPECT_EQ(events, QStringList()) << "a clip given up is not heard of again";
}

TEST_F(RealVideo, ReportsWhatItCannotPlay) {
    AllowWarning("Unable to set the pipeline");
    // A path without a file, a file that is no video, and a local port where no server is
    // expected. Each must give one error and no "prepared" before it.
    for (const QString& url :
         QStringList{"/no/such/clip.mp4", SOURCE_DIR "/Makefile", "http://127.0.0.1:1/clip.mp4"}) {
        events.clear();
        player->SetUrl(url);
        player->Play();
        WaitFor([&] { return !events.isEmpty(); }, url);
        EXPECT_EQ(events, QStringList{"error"});
    }

    // A device whose decoder is missing, and one whose decoder speaks nonsense: a picture wider than any.
    const QString raving =
        FakeDecoder("raving", "printf '\\001\\177\\377\\377\\377\\000\\000\\000\\001'\nexec sleep 60\n");
    for (const QString& program : {QStringLiteral("/no/such/decoder"), raving}) {
        EXPECT_EQ(EventsWith(program), QStringList{"error"}) << qPrintable(program);
        EXPECT_FALSE(player->IsPlaying());
    }
    // The script replaces itself with sleep through exec, so the process to be ended is the
    // decoder itself, under that name.
    EXPECT_TRUE(RunningChildren("sleep").isEmpty()) << "a decoder that is not believed is ended";
}

TEST_F(RealVideo, APictureSentInManySmallWritesIsReadOnce) {
    // The message takes 34 bytes of figures and 160 * 90 * 4 = 57,600 of pixels, 57,634 in all.
    // That makes 58 blocks of 1,000 bytes, the last one partly filled, so the script's 60 rounds
    // send everything. With every byte at 0x80, the colour looked for does not depend on the order
    // of the channels.
    constexpr qint32 Width = 160, Height = 90;
    QByteArray pixels(Width * Height * 4, char(0x80));
    // A kilobyte at a time, each written apart.
    UseDecoder(Telling("slow", R"(i=0
while [ $i -lt 60 ]; do dd if="$told" bs=1000 skip=$i count=1 status=none; sleep 0.01; i=$((i+1)); done
exec sleep 60
)",
                       quint8(DecoderLink::Told::Prepared), 6.0, quint8(DecoderLink::Told::Picture), Width,
                       Height, qint64(0), qint64(0), RawBytes{pixels}));
    player->SetUrl("video/tutorial.mp4");
    player->Play();
    WaitFor([&] { return qRed(CentrePixel()) == 0x80 && qBlue(CentrePixel()) == 0x80; }, "the picture");
    // Leaves time for a second reading of the same picture to be counted, if there were one.
    QTest::qWait(200);
    EXPECT_EQ(player->findChild<DecoderStream*>()->PicturesRead(), 1);
    EXPECT_EQ(events, QStringList{"prepared"});
}

TEST_F(RealVideo, AnEndlessTextEndsTheClipAsAnErrorAndItsDecoder) {
    // Two gigabytes announced, and characters coming slowly for ever after.
    const QByteArray endless = R"(cat "$told"
while :; do printf '\000A\000A\000A\000A'; sleep 0.01; done
)";
    // One more than the largest signed 32-bit number. The script sends at most eight bytes every
    // 10 ms, about 800 a second, so the announced end is a month away and waiting for it would
    // never finish the test.
    constexpr quint32 Announced = 1U << 31;
    for (const QString& program :
         {Telling("failing", endless, quint8(DecoderLink::Told::Failed), Announced),
          Telling("logging", endless, quint8(DecoderLink::Told::Logged), qint32(QtWarningMsg), Announced)}) {
        EXPECT_EQ(EventsWith(program), QStringList{"error"}) << qPrintable(program);
        // Asked at once and not in a wait: the decoder must be gone by the time the error is
        // heard.
        EXPECT_TRUE(RunningChildren(Shell).isEmpty()) << "ended as its error is told";
    }
}

}  // namespace
