#include <malloc.h>

#include <QElapsedTimer>
#include <QQmlEngine>

#include "platform/video/VideoPlayer.h"
#include "support/Journey.h"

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
    WaitFor([&] { return !player->IsPlaying(); }, "the end");
    EXPECT_EQ(events, QStringList({"prepared", "end"}));

    player->Play();
    WaitFor([&] { return player->property("progress").toDouble() > 0; }, "the second playing");
    player->SetActive(false);
    EXPECT_FALSE(player->IsPlaying());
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
}

}  // namespace
