/*
 * Follows a sponsor's video from the chooser through its download and playback to the reports sent
 * to the server. Open stops at the request for the file, Deliver sends the bytes and closes the
 * download, and WaitForPlayback waits for the player, so a test calls them in that order. The
 * video double then lets a test decide when the clip is prepared, ends or fails, while Advance
 * moves the clock.
 */
#include <QFile>

#include "platform/scene/SceneManager.h"
#include "platform/services/Toast.h"
#include "support/ScreenTest.h"

namespace {

class SponsorVideoTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        SignIn();
        SetSpace("foot");
        Gui().ShowHome();
    }

    /// Goes as far as the request for the file.
    void Open(bool random = false) {
        Tap("Jouer");
        Tap("OnVideo");
        const Json campaign{{"id", "c-foot"},      {"url", "https://backend.pub.example/clips/a.mp4?v=2"},
                            {"interactive", true}, {"interactivetime", 3},
                            {"sponsorid", "s1"},   {"random", random}};
        http->Reply("request-regie", {{"success", true},
                                      {"tokennormal", "n"},
                                      {"tokenfull", "f"},
                                      {"tokeninteractive", "i"},
                                      {"campaign", campaign}});
        WaitFor([this] { return socket->Count("api:get-media") > 0; }, "the download");
        // Of the campaign's address just the path is requested: the host and "?v=2" are dropped.
        EXPECT_EQ(socket->Take("api:get-media"), Json({{"mediapath", "/clips/a.mp4"}}));
    }
    // The bytes go ahead of the success reply, because that reply ends the download.
    void Deliver(const QByteArray& bytes = "clip") {
        socket->Push("api:stream-media", {}, {bytes});
        socket->Push("api:get-media", {{"success", true}});
    }
    void WaitForPlayback() {
        WaitFor([this] { return video->IsPlaying(); }, "the playback");
    }

    /// The reports sent since the last call, each as its display and its token.
    QStringList Reports() {
        QStringList reports;
        // Taking the requests empties the queue, so the next call returns just what was sent in
        // between.
        while (http->Count("view-regie") > 0) {
            const Json body = http->Take("view-regie").body;
            reports << Field<QString>(body, "display") + ' ' + Field<QString>(body, "token");
        }
        return reports;
    }
};

TEST_F(SponsorVideoTest, EachVideoOfARunSendsItsThreeReportsOnce) {
    // The address is the same in each round but the bytes differ, so a clip kept from an earlier
    // round would show up when the file is read.
    for (const QByteArray clip : {"first clip", "second", "3rd"}) {
        toasts.clear();
        Open();
        Advance(10s);
        // Ten seconds of waiting bring two tips. The toast for the catch makes three at the end of
        // the round.
        EXPECT_EQ(toasts.size(), 2);
        Deliver(clip);
        WaitForPlayback();
        QFile movie(video->Last().source.toLocalFile());
        ASSERT_TRUE(movie.open(QIODevice::ReadOnly));
        EXPECT_EQ(movie.readAll(), clip);

        video->FinishPreparing(20s);
        // The campaign sets interactivetime to 3: the banana is still hidden at 2.9 s and can be
        // tapped at 3.1 s.
        Advance(2.9s);
        EXPECT_FALSE(IsVisible("videoInteraction"));
        Advance(0.2s);
        Tap("videoInteraction");
        EXPECT_FALSE(IsVisible("videoInteraction"));
        EXPECT_TRUE(IsVisible("bananaParticles"));
        // This brings the 20 s clip to 15.9 s, where the report of the catch is still the only
        // one. The other two have to be there once 16.1 s and the end are reached.
        Advance(12.8s);
        EXPECT_FALSE(IsVisible("bananaParticles"));
        EXPECT_EQ(Reports(), QStringList{"interactive i"});
        Advance(0.2s);
        video->ReachEnd();
        EXPECT_EQ(Reports(), QStringList({"normal n", "normale f"}));
        EXPECT_EQ(toasts.size(), 3) << "two tips and the catch";
        EXPECT_EQ(Screen(), "PartnerHomePanel");
    }
    // Three videos with two activations each.
    EXPECT_EQ(analytics->Events("user_activation").size(), 6);
}

TEST_F(SponsorVideoTest, TheTipsOfTheDownloadGoWhenTheClipStarts) {
    const auto* host = SceneManager::Current()->findChild<ToastHost*>();
    // Reads the toast actually on view. The list in toasts would not do, since it does not tell
    // when a toast disappears.
    const auto onView = [host] {
        return host->property("showing").toBool() ? host->property("message").toString() : "";
    };
    Open();
    Advance(10.5s);
    const QString tip = onView();
    EXPECT_FALSE(tip.isEmpty());
    Deliver();
    WaitForPlayback();
    Advance(0.3s);
    EXPECT_EQ(onView(), "") << "the tip on view goes";

    video->FinishPreparing(20s);
    // With the 0.3 s above, this reaches the 3 s of interactivetime, so the banana can be tapped.
    Advance(2.7s);
    Tap("videoInteraction");
    const QString caught = onView();
    // Looks every tenth of a second for ten seconds, so that a tip still queued behind the catch
    // would be seen.
    for (Seconds time = 0s; time < 10s; time += 0.1s) {
        EXPECT_THAT(onView(), testing::AnyOf(caught, "")) << "no tip waits for its turn";
        Advance(0.1s);
    }
    // Without this, the loop would also pass if the catch had shown no toast.
    EXPECT_FALSE(caught.isEmpty());
}

TEST_F(SponsorVideoTest, ARandomBananaComesBetweenFiveAndTwentyNineSeconds) {
    Open(true);
    Deliver();
    WaitForPlayback();
    // A random campaign ignores the interactivetime of 3. The checks stand just outside the range,
    // at 4.9 s and 29.1 s.
    Advance(4.9s);
    EXPECT_FALSE(IsVisible("videoInteraction"));
    Advance(24.2s);
    EXPECT_TRUE(IsVisible("videoInteraction"));
}

TEST_F(SponsorVideoTest, NothingHappensOnceTheScreenIsLeft) {
    Open();
    Gui().ShowHome();
    Deliver();
    Open();  // The loader works in order, so the first download is over.
    // The first clip was delivered after the screen was left, so it must not have started to play.
    EXPECT_THAT(video->streams, testing::IsEmpty());

    Deliver();
    WaitForPlayback();
    video->FinishPreparing();
    Tap("ShowHomePartner");
    toasts.clear();
    // Longer than the clip could need, so a timer that outlived the screen would have sent its
    // report by now.
    Advance(30s);
    EXPECT_FALSE(video->IsPlaying());
    EXPECT_THAT(Reports(), testing::IsEmpty());
    EXPECT_THAT(toasts, testing::IsEmpty());
}

TEST_F(SponsorVideoTest, AFailedDownloadOrPlaybackLeadsHomeWithoutAReport) {
    // The first round fails the download; the second lets it succeed and breaks the playback.
    for (const bool downloads : {false, true}) {
        Open();
        if (downloads) {
            Deliver();
            WaitForPlayback();
            video->FinishPreparing();
            video->Fail();
        } else {
            socket->Push("api:get-media", {{"success", false}});
        }
        WaitFor([] { return Screen() == "PartnerHomePanel"; }, "the home screen");
        Advance(30s);
        EXPECT_EQ(LastToast(), "Erreur lors du chargement de la vidéo");
        EXPECT_FALSE(Busy().IsShown());
        EXPECT_THAT(Reports(), testing::IsEmpty());
    }
}

}  // namespace
