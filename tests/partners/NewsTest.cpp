#include "PartnerSamples.h"
#include "partners/news/Actuality.h"
#include "platform/services/Heap.h"

namespace {

using namespace Samples;

TEST(NewsItem, ShortensLongTextsAtASafePlace) {
    // The limit is 280 UTF-16 units. 278 + 2 fits and gives an empty result, while 278 + 3 is cut
    // after "bc". The banana takes two units, 279 and 280 counted from zero, so a cut at 280 would
    // split it and only "b" is kept. A cut inside a colour tag moves back to before the tag.
    const QString start(278, 'a'), tail = " ... <color=blue>Voir plus</color>";
    const std::pair<QString, QString> cases[] = {{start + "bc", ""},
                                                 {start + "bcd", start + "bc" + tail},
                                                 {start + "b🍌", start + "b" + tail},
                                                 {start + "<color=red>b</color>", start + tail}};
    for (const auto& [text, condensed] : cases) EXPECT_EQ(NewsItem{.text = text}.CondensedText(), condensed);
}

TEST(NewsItem, RewritesVideoAddressesAndKeepsToTheWeb) {
    // The first case shows that "backend." is dropped and "https" becomes "http" throughout the
    // address, its file name included. In the third, dropping "backend." turns "fibackend.le" into
    // "file", so the scheme has to be judged after the rewriting.
    const std::pair<QString, QString> cases[] = {
        {"https://backend.clips.example/https.mp4", "http://clips.example/http.mp4"},
        {"file:///etc/passwd", ""},
        {"fibackend.le:///etc/passwd", ""},
        {"/etc/passwd", ""}};
    for (const auto& [url, played] : cases)
        EXPECT_EQ(NewsItem{.videoURL = url}.VideoAddress(), played) << qPrintable(url);
}

class NewsTest : public ScreenTest {
protected:
    // Answers the request that the tap sends and returns its body, so a test can check which page
    // was asked for.
    Json Open(const std::vector<Json>& news, bool hasMore = false) {
        Tap("Actus");
        return http->Reply("getnews", ListOf("news", news, hasMore));
    }
    // The limit is the end of the range and not its length: the second page is skip 10, limit 20.
    static Json Page(int skip, int limit) { return {{"skip", skip}, {"limit", limit}, {"gift", false}}; }
};

TEST_F(NewsTest, PagesToTheEndAndStartsOverWhenPulled) {
    const auto page = [](const char* id) {
        std::vector<Json> news;
        for (int row = 0; row < 5; ++row) news.push_back(NewsOf(id + QString::number(row)));
        return news;
    };
    EXPECT_EQ(Open(page("n"), true), Page(0, 10));
    ScrollToEnd("actuContainer");
    // Five rows came, yet the next request starts at 10: the pages advance by the range asked for,
    // not by the rows received.
    EXPECT_EQ(http->Reply("getnews", ListOf("news", page("m"), true)), Page(10, 20));
    ScrollToEnd("actuContainer");
    // Taken but left unanswered, so that its reply can arrive after the pull below has started the
    // list over.
    const auto late = http->Take("getnews");
    EXPECT_EQ(late.body, Page(20, 30));
    EXPECT_EQ(FindAll("NewsRow").size(), 10u);

    Pull("actuContainer");
    // This reply belongs to the list before the pull. Its five rows must not appear, and the empty
    // answer to the new first page decides what is shown.
    late.Reply(ListOf("news", page("l"), true));
    EXPECT_EQ(http->Reply("getnews", ListOf("news", {})), Page(0, 10));
    EXPECT_FALSE(IsVisible("NewsRow"));
    EXPECT_TRUE(Shows("Aucune actualité"));
    // The empty page came with hasMore false, so nothing more is asked for.
    EXPECT_EQ(http->Count("getnews"), 0);

    Tap("HomeActuPanel/Vos envies");
    EXPECT_EQ(analytics->Events("Open_Menu ").at(0), Json({{"open_page", "HomeGift"}}));
}

TEST_F(NewsTest, ExpandsALongTextAndLikesOnce) {
    SignIn();
    // 80 times four characters make 320, above the 280 at which a text is shortened.
    const QString text = QString("mot ").repeated(80);
    Open({NewsOf("fresh", {{"text", text}, {"whoLiked", {"u2"}}}), NewsOf("liked", {{"whoLiked", {"u1"}}})});
    EXPECT_TRUE(Shows("Voir plus"));
    Tap("NewsRow/Text");
    EXPECT_EQ(Text("NewsRow/Text"), text);

    const auto bars = FindAll("LikeBar");
    // The second item was already liked by "u1", the signed-in user, so its bar takes no tap. The
    // first was liked by "u2" alone.
    EXPECT_FALSE(qobject_cast<Button*>(bars.at(1))->TakesTaps());
    Tap(bars.at(0));
    EXPECT_EQ(http->Reply("like-actu", {{"success", false}, {"message", "Déjà fait"}}),
              Json({{"actu", "fresh"}, {"appUUID", "u1"}}));
    EXPECT_EQ(LastToast(), "Déjà fait");
    // Even a refused like is not offered again: the bar takes no more taps and turns blue, while
    // the count stays at the 7 of the record.
    EXPECT_FALSE(Find<Button>("LikeBar")->TakesTaps());
    EXPECT_EQ(Find<Label>("LikeText")->Color(), QColor(Qt::blue));
    EXPECT_EQ(Text("LikeText"), "7");
}

TEST_F(NewsTest, OpensAVideoOnlyWhenItIsTapped) {
    const char* url = "https://backend.clips.example/a.mp4";
    Open({NewsOf("both", {{"videoURL", url}}), NewsOf("clip", {{"image", ""}, {"videoURL", url}})});
    // Both items have a video, but only the one without an image gets a player, and no stream is
    // opened before the tap.
    EXPECT_EQ(FindAll("VideoContainer").size(), 1u);
    EXPECT_TRUE(video->streams.empty());

    Tap("Thumbnail");
    video->FinishPreparing();
    EXPECT_EQ(video->Last().source.toString(), "http://clips.example/a.mp4");
    EXPECT_TRUE(video->IsPlaying());
    Tap("Controls");
    EXPECT_FALSE(video->IsPlaying());
    // A failure after preparing puts the thumbnail back, along with the message.
    video->Fail();
    EXPECT_EQ(LastToast(), "Impossible de lire cette vidéo");
    EXPECT_TRUE(IsVisible("Thumbnail"));
}

TEST_F(NewsTest, AClipGivesBackItsDecoderOnceEndedOrLeftAndGoesOnWhereItWasLeft) {
    Open({NewsOf("clip", {{"image", ""}, {"videoURL", "https://clips.example/a.mp4"}})});
    // Counts the entries that still test true; an entry whose stream is gone does not count.
    const auto heldStreams = [this] {
        return std::ranges::count_if(video->streams, [](auto& s) { return s; });
    };
    Tap("Thumbnail");
    video->FinishPreparing(6s);
    video->ReachEnd();
    Advance(0.1s);
    EXPECT_EQ(heldStreams(), 0) << "an ended clip holds no decoder";
    EXPECT_TRUE(IsVisible("Thumbnail"));

    // Both rounds leave the screen at 2.5 seconds, once paused and once playing. Each finishes the
    // clip at its end, which is why the following tap starts from 0 again.
    for (const bool paused : {true, false}) {
        SCOPED_TRACE(paused ? "paused" : "playing");
        Tap("Thumbnail");
        EXPECT_EQ(video->Last().start, 0) << "an ended clip starts again from the beginning";
        video->FinishPreparing(6s);
        // Reports a position as the player would; it is the place where the clip must go on after
        // the return.
        emit video->Last().advanced(2.5);
        if (paused) Tap("Controls");
        Tap("ShowHomePartner");
        Advance(0.1s);
        EXPECT_EQ(heldStreams(), 0) << "a clip whose screen is left holds no decoder";

        Tap("Actus");
        Tap("Thumbnail");
        EXPECT_EQ(video->Last().start, 2.5);
        video->FinishPreparing(6s);
        video->ReachEnd();
    }
}

TEST_F(NewsTest, AClipHandsItsPagesBackAfterItEndsAndOnceMoreAfterItsScreenIsLeft) {
    Open({NewsOf("clip", {{"image", ""}, {"videoURL", "https://clips.example/a.mp4"}})});
    // The counter is shared by the whole process, so only its growth since this point is compared.
    const int before = Heap::TimesReturned();
    // The result adds up from the start of the test and not from the previous call, hence 1, 2, 2
    // and 3 below.
    const auto returnedAfter = [&](Seconds wait) {
        Advance(wait);
        return Heap::TimesReturned() - before;
    };
    Tap("Thumbnail");
    video->FinishPreparing(6s);
    video->ReachEnd();
    EXPECT_EQ(returnedAfter(0.5s), 0) << "the decoder's threads are given time to wind down";
    // 0.5 s and 0.6 s make 1.1 s since the end: nothing is handed back at the half second, and
    // once by now.
    EXPECT_EQ(returnedAfter(0.6s), 1);

    // The feed stays built behind the hub; what the hub builds in the heap the clip left goes back too.
    Tap("ShowHomePartner");
    EXPECT_EQ(returnedAfter(1.1s), 2);
    Tap("Actus");
    Tap("ShowHomePartner");
    EXPECT_EQ(returnedAfter(1.1s), 2) << "a screen left with no clip played since costs nothing";

    // A playing clip whose row a refresh destroys: the player goes with the row, and its pages go back once.
    Tap("Actus");
    Tap("Thumbnail");
    video->FinishPreparing(6s);
    Pull("actuContainer");
    http->Reply("getnews", ListOf("news", {NewsOf("other")}));
    EXPECT_TRUE(FindAll("VideoContainer").empty());
    EXPECT_FALSE(video->IsPlaying());
    EXPECT_EQ(returnedAfter(1.1s), 3);
}

TEST_F(NewsTest, APictureLeadsToItsPageInItsSpace) {
    const auto leading = [](const char* page, const char* space) {
        return NewsOf("n", {{"page", page}, {"pagenamespace", space}});
    };
    // Three destinations: a space that is not known, a known space with a page that does not
    // exist, and the hub itself.
    Open({leading("PartnerHomePanel", "Inconnu"), leading("Nowhere", "Les Hérons"),
          leading("HomePartner", "Jubolark")});
    std::vector<QQuickItem*> pictures;
    for (QQuickItem* row : FindAll("NewsRow"))
        pictures.push_back(static_cast<SceneObject*>(row)->Find("Image"));

    Tap(pictures.at(0));
    // An unknown space changes nothing and sends no event, as the list at the end holds only the
    // other two taps.
    EXPECT_FALSE(Config().currentNamespace);
    Tap(pictures.at(1));
    // The space is entered although its page does not exist, and the news screen stays in front.
    EXPECT_EQ(Config().RequireSpace().id, "basket");
    EXPECT_EQ(Screen(), "HomeActuPanel");
    Tap(pictures.at(2));
    EXPECT_FALSE(Config().currentNamespace);
    EXPECT_EQ(Screen(), "HomePartnerPanel");
    EXPECT_THAT(analytics->Events("clic_actu_redirection"),
                testing::ElementsAre(Json({{"redirection", "redirection_Les Hérons_Nowhere"}}),
                                     Json({{"redirection", "redirection_HomePartner"}})));
}

}  // namespace
