#include <malloc.h>

#include <QElapsedTimer>
#include <QQmlEngine>

#include <csignal>

#include "platform/services/Services.h"
#include "platform/video/DecoderStream.h"
#include "platform/video/VideoPlayer.h"
#include "support/Journey.h"
#include "support/Processes.h"

namespace {

/// Makes a use of freed memory crash every time, also inside the decoder, where no sanitizer looks.
constexpr int FreedMemoryPattern = 0xA5;

/// The real decoder, in a player laid over the app.
class RealVideo : public Journey {
protected:
    void SetUp() override {
        mallopt(M_PERTURB, FreedMemoryPattern);
        Launch();
        QQmlComponent layout(qmlEngine(&Gui()), QUrl("qrc:/JuboLark/VideoView.qml"));
        player = qobject_cast<VideoPlayer*>(layout.create());
        player->setParent(Window());
        player->setParentItem(Window()->contentItem());
        player->setSize(Window()->size());
        player->setZ(2);
        player->OnPrepared.Subscribe(&listener, [this] { events << "prepared"; });
        player->OnEndReached.Subscribe(&listener, [this] { events << "end"; });
        player->OnError.Subscribe(&listener, [this](const QString&) { events << "error"; });
    }

    static QList<qint64> Decoders() { return RunningChildren("jubolark-decoder"); }

    QRgb CentrePixel() const {
        return Window()->grabWindow().pixel(Window()->width() / 2, Window()->height() / 2);
    }

    VideoPlayer* player = nullptr;
    QStringList events;
};

TEST_F(RealVideo, PlaysABuiltInClipToItsEndAndStopsWhenHidden) {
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
    kill(pid_t(Decoders().first()), SIGKILL);
    WaitFor([&] { return events.size() == 2; }, "the player's word on it");
    EXPECT_EQ(events, QStringList({"prepared", "error"}));
    EXPECT_FALSE(player->IsPlaying());

    player->Play();
    WaitFor([&] { return player->property("progress").toDouble() > 0; }, "the clip playing again");
    EXPECT_EQ(Decoders().size(), 1);
}

TEST_F(RealVideo, AClipWhosePlaceIsKeptGoesOnFromThereAndForgetsItAtTheEnd) {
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
    server.Thaw();
    QTest::qWait(1'000);
    EXPECT_EQ(events, QStringList()) << "a clip given up is not heard of again";
}

TEST_F(RealVideo, ReportsWhatItCannotPlay) {
    AllowWarning("Unable to set the pipeline");
    for (const QString& url :
         QStringList{"/no/such/clip.mp4", SOURCE_DIR "/Makefile", "http://127.0.0.1:1/clip.mp4"}) {
        events.clear();
        player->SetUrl(url);
        player->Play();
        WaitFor([&] { return !events.isEmpty(); }, url);
        EXPECT_EQ(events, QStringList{"error"});
    }

    // A device whose decoder is missing, and one whose decoder speaks nonsense: a picture wider than any.
    const QTemporaryDir folder;
    const QString raving = folder.filePath("raving");
    QFile script(raving);
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    script.write("#!/bin/sh\nprintf '\\002\\177\\377\\377\\377\\000\\000\\000\\001'\nexec sleep 60\n");
    script.close();
    script.setPermissions(script.permissions() | QFile::ExeOwner);
    for (const QString& program : {QStringLiteral("/no/such/decoder"), raving}) {
        events.clear();
        Services::Provide<VideoDecoder>(std::make_shared<ProcessDecoder>(program));
        player->SetUrl("video/tutorial.mp4");
        player->Play();
        WaitFor([&] { return !events.isEmpty(); }, program);
        EXPECT_EQ(events, QStringList{"error"}) << qPrintable(program);
        EXPECT_FALSE(player->IsPlaying());
    }
    EXPECT_TRUE(RunningChildren("sleep").isEmpty()) << "a decoder that is not believed is ended";
}

}  // namespace
