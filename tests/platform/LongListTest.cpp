/*
 * Checks that a long list builds only the rows near its view and that a row given back returns as
 * it was left. Here list->Rows() holds the rows that are built, while RowCount() also counts those
 * that are not. Tests fill a list with faked replies, scroll it, and compare the two. The shared
 * list pointer must be set before ScrollToTop or TitlesBuilt is called: PageTo sets it when it is
 * null, and other tests assign it once their screen is open.
 */
#include "partners/PartnerSamples.h"
#include "platform/video/VideoPlayer.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/ListContainer.h"
#include "platform/widgets/MyScrollView.h"
#include "support/FakeVideo.h"
#include "support/TestMain.h"

namespace {

using namespace Samples;

/// A record that builds its row from any template.
struct Plain {
    // Adds no data of its own, so the row is exactly what the template makes.
    void SpawnInParent(SceneObject* parent, QQmlComponent* rowTemplate) const { parent->Spawn(rowTemplate); }
};

/// The news feed stands for every list: they all hold their rows the same way.
class LongListTest : public ScreenTest {
protected:
    // The request body the feed is expected to send. Its limit is the index where the page ends,
    // not a number of rows: the second page of ten is skip 10, limit 20.
    static Json Page(int skip, int limit) { return {{"skip", skip}, {"limit", limit}, {"gift", false}}; }
    // Steps of 7 around a circle of 360 give any 360 rows in succession different hues, so a
    // picture shown in the wrong row can be told by its colour.
    static QColor ColourOf(int index) { return QColor::fromHsv(index * 7 % 360, 200, 200); }
    static std::vector<Json> News(int from, int count) {
        std::vector<Json> page;
        for (int index = from; index < from + count; ++index)
            page.push_back(NewsOf(QString("n%1").arg(index), {{"image", PngBase64(ColourOf(index))}}));
        return page;
    }

    /// Opens the feed and pages it to `rows`, ten at a time, as a player scrolling to its end does.
    void PageTo(int rows) {
        // Only the first call opens the feed; later ones go on from the rows already loaded.
        // PageTo(20) followed by PageTo(100) therefore asks for eight more pages. Rows come in
        // tens, so a target of 25 would load 30.
        if (!list) {
            Tap("Actus");
            EXPECT_EQ(http->Reply("getnews", ListOf("news", News(0, 10), true)), Page(0, 10));
            list = Find<ListContainer>("actuContainer");
        }
        while (list->RowCount() < rows) {
            ScrollToEnd("actuContainer");
            // Read before the reply, which raises RowCount.
            const int skip = list->RowCount();
            EXPECT_EQ(http->Reply("getnews", ListOf("news", News(skip, 10), true)), Page(skip, skip + 10));
        }
        // The last page made the list longer, so its end has moved since the scroll that asked for
        // it.
        ScrollToEnd("actuContainer");
        Settle();
    }
    void ScrollToTop() {
        list->FindInParents<MyScrollView>()->ScrollToTop();
        Settle();
    }
    /// Draws, frees what the frame gave back, and lets the pictures arrive.
    void Settle() {
        // Objects released with deleteLater stay alive until their DeferredDelete event is
        // delivered, so without the second step a QPointer to a row given back would not yet be
        // null. Repeating the round lets a change made late in one frame take effect in the next.
        for (int frame = 0; frame < 3; ++frame) {
            Draw();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            Advance();
        }
    }
    QStringList TitlesBuilt() const {
        QStringList titles;
        for (const SceneObject* row : list->Rows()) titles << row->Find<Label>("Name")->Text();
        return titles;
    }

    ListContainer* list = nullptr;
};

TEST_F(LongListTest, AHiddenListsPageIsNoLongerAskedAndIsAskedAgainWhenItComesBack) {
    SignIn();
    // The first page, then the next one, each left unanswered as the player goes away.
    for (const auto& [skip, limit] : {std::pair(0, 10), {10, 20}}) {
        SCOPED_TRACE(skip);
        Tap("Actus");
        if (skip > 0) ScrollToEnd("actuContainer");
        http->Take("getnews").GiveNoResponse();
        Advance(1s);
        // The unanswered request was followed by exactly one new one, which shows that a visible
        // list does retry. Without this, the zero expected after hiding would prove little.
        ASSERT_EQ(http->Count("getnews"), 1) << "asked again while its list is on view";
        Gui().ShowHome();
        Advance(1s);
        // Fails the retry as well, now that the list is hidden; nothing may follow it in the next
        // 30 seconds.
        http->Take("getnews").GiveNoResponse();
        Advance(30s);
        EXPECT_EQ(http->Count("getnews"), 0) << "nobody waits for it any more";

        Tap("Actus");
        // The page that was lost is asked for again with the same bounds, and without another
        // scroll.
        EXPECT_EQ(http->Reply("getnews", ListOf("news", News(skip, 10), true)), Page(skip, limit));
        list = Find<ListContainer>("actuContainer");
        EXPECT_EQ(list->RowCount(), limit) << "the list that comes back has its rows";
        Gui().ShowHome();
    }
}

TEST_F(LongListTest, AHiddenListKeepsOnlyTheRowsOnViewAndHasThemAtOnceWhenItComesBack) {
    SignIn();
    PageTo(10);
    ScrollToTop();
    const qsizetype builtOnView = list->Rows().size();
    const auto onView = [this] {
        // The window's rectangle in the list's own coordinates, so that it can be compared with
        // the rows.
        const QRectF view = list->mapRectFromScene(QRectF({}, Window()->size()));
        return std::ranges::count_if(
            list->Rows(), [&](const SceneObject* row) { return ListContainer::Overlaps(row, view); });
    };
    const qsizetype shown = onView();
    ASSERT_GT(builtOnView, shown) << "the rows near the view are built too";

    Gui().ShowHome();
    Settle();
    EXPECT_EQ(std::ssize(list->Rows()), shown);
    EXPECT_THAT(TitlesBuilt(), testing::Contains("n0"));

    Tap("Actus");
    // Counted before Settle on purpose: these rows must have been kept while the list was hidden,
    // not built again over the following frames.
    EXPECT_EQ(onView(), shown) << "the rows on view are there from the first frame";
    Settle();
    EXPECT_GT(std::ssize(list->Rows()), shown) << "the rows near the view are built again";
}

TEST_F(LongListTest, ARowScrolledFarAwayComesBackAsThePlayerLeftIt) {
    SignIn();
    // 320 characters, long enough to be shortened, so that the tap below has something to unfold.
    const QString text = QString("mot ").repeated(80);
    Tap("Actus");
    auto first = News(0, 10);
    first[0].update({{"text", text}, {"date", "lundi"}});
    http->Reply("getnews", ListOf("news", first, true));
    list = Find<ListContainer>("actuContainer");
    Settle();
    // A QPointer turns null when its object is destroyed, which is how the test learns that the
    // row was given back.
    const QPointer<SceneObject> row = list->Rows().at(0);
    Tap(row->Find("Text"));
    Tap(row->Find("LikeBar"));
    http->Reply("like-actu", {{"success", true}, {"message", "Merci"}});

    // Leaves the first row far behind. What the player did to it, the unfolded text and the like,
    // must now outlive the row itself.
    PageTo(60);
    EXPECT_FALSE(row) << "the first row is still built at the end of the feed";
    EXPECT_EQ(list->RowCount(), 60);
    ScrollToTop();

    SceneObject* again = list->Rows().at(0);
    EXPECT_EQ(again->Find<Label>("Name")->Text(), "n0");
    EXPECT_EQ(again->Find<Label>("Date")->Text(), "lundi");
    EXPECT_EQ(again->Find<Label>("Text")->Text(), text);
    auto* likeBar = again->Find<Button>("LikeBar");
    // The like was answered before the row went, so the rebuilt bar must show it as given and take
    // no second tap.
    EXPECT_FALSE(likeBar->TakesTaps());
    EXPECT_EQ(likeBar->Find<Label>("LikeText")->Color(), QColor(Qt::blue));
    EXPECT_EQ(likeBar->Find<Label>("LikeText")->Text(), "7");
    const auto* picture = again->Find<Image>("Image");
    ASSERT_TRUE(picture->HasSprite());
    // Rendered to a single pixel, the picture must have the colour made for row 0.
    EXPECT_EQ(picture->GetSprite().Render({1, 1}).pixelColor(0, 0).rgb(), ColourOf(0).rgb());
    EXPECT_EQ(http->Count("like-actu"), 0);

    // The rows on view are the first ones, in their order, and no row is built twice.
    const QStringList titles = TitlesBuilt();
    ASSERT_GE(titles.size(), 3);
    for (int index = 0; index < titles.size(); ++index) EXPECT_EQ(titles[index], QString("n%1").arg(index));
    // PageTo finished with one more scroll to the end, which asked for the page after row 60. It
    // is the only request left, so coming back to the top asked for nothing.
    EXPECT_EQ(http->Take("getnews").body, Page(60, 70));
    EXPECT_EQ(http->Count("getnews"), 0);
}

TEST_F(LongListTest, TheEndOfALongFeedHoldsNoMoreThanTheEndOfAShortOne) {
    // Counts scene objects at every depth below the list, so parts of rows that were left behind
    // are noticed as well as whole rows.
    const auto sceneObjects = [this] { return list->findChildren<SceneObject*>().size(); };
    PageTo(20);
    const auto shortFeed = sceneObjects();
    const QStringList shortEnd = TitlesBuilt();
    PageTo(100);
    // Five times the rows may not mean more objects, whether the view is at the end or back at the
    // top.
    EXPECT_LE(sceneObjects(), shortFeed);
    EXPECT_EQ(TitlesBuilt().size(), shortEnd.size());
    EXPECT_EQ(TitlesBuilt().last(), "n99");

    ScrollToTop();
    EXPECT_EQ(TitlesBuilt().first(), "n0");
    EXPECT_LE(sceneObjects(), shortFeed);
    EXPECT_EQ(list->RowCount(), 100);
}

TEST_F(LongListTest, WhereverTheViewJumpsItsRowsAreBuiltInOrderAndTheFarOnesAreNot) {
    PageTo(100);
    // Climbs from the list to the flickable item around it, whose contentY is the scroll position.
    QQuickItem* view = list->parentItem();
    while (!view->inherits("QQuickFlickable")) view = view->parentItem();
    // The farthest contentY can go: content 1000 high in a view of 400 leaves 600, and a share of
    // 0.5 then scrolls to 300.
    const double range = view->property("contentHeight").toDouble() - view->height();
    // The jumps go back and forth and touch both ends, so the view also lands where no
    // neighbouring row was built.
    for (const double share : {0.5, 0.05, 0.95, 0.3, 1.0, 0.0, 0.7}) {
        SCOPED_TRACE(share);
        view->setProperty("contentY", share * range);
        Settle();
        ASSERT_FALSE(list->Rows().empty());
        // What holds the place of a row not built is a bare item.
        const QQuickItem* rows = list->Rows().front()->parentItem();
        for (const QQuickItem* item : rows->childItems()) {
            // Compares the exact class: anything derived from QQuickItem, as a real row is, gets
            // skipped and only the bare place holders are examined.
            if (item->metaObject() != &QQuickItem::staticMetaObject) continue;
            // Measured against the view's own top edge. A place holder from -120 to 0 only touches
            // the view and passes; one from -120 to 10 would be a gap on screen.
            const QRectF place = item->mapRectToItem(view, item->boundingRect());
            EXPECT_FALSE(place.bottom() > 0 && place.top() < view->height())
                << "a row on view is not built, at " << place.top();
        }
        const QStringList titles = TitlesBuilt();
        EXPECT_LT(titles.size(), 30);
        // Drops the leading "n", so "n37" gives 37, and each title after it must be one higher.
        const int first = titles.front().mid(1).toInt();
        for (int index = 0; index < titles.size(); ++index)
            EXPECT_EQ(titles[index], QString("n%1").arg(first + index));
    }
}

TEST_F(LongListTest, AVoteAnsweredWhileItsCardIsFarAwayCountsWhenTheCardComesBack) {
    SignIn();
    Gui().Open("HomeGiftPanel");
    // The question's card comes first, before 60 news rows, which makes 61 rows in all.
    http->Reply("getwishlists", ListOf("questions", {QuestionOf("Quel lot ?")}));
    http->Reply("getnews", ListOf("news", News(0, 60)));
    list = Find<ListContainer>("actuContainer");
    Settle();
    // The refused vote has to come first: it leaves the card in place to be voted on again, while
    // the accepted one removes it and leaves 60 rows.
    for (const bool accepted : {false, true}) {
        SCOPED_TRACE(accepted);
        const QPointer<SceneObject> card = Find("WishCard");
        Tap("Ballon");
        // The request is held back and answered only after the card has been destroyed, so its
        // result has to reach the list without that card.
        const auto vote = http->Take("vote");
        ScrollToEnd("actuContainer");
        Settle();
        ASSERT_FALSE(card) << "the card is still built at the end of the list";
        vote.Reply({{"success", accepted}, {"message", accepted ? "Merci pour votre vote !" : "Pas encore"}});
        ScrollToTop();

        EXPECT_EQ(list->Rows().at(0)->Name(), accepted ? "NewsRow" : "WishCard");
        EXPECT_EQ(list->RowCount(), accepted ? 60 : 61);
        // Building the card again must not send the vote again.
        EXPECT_EQ(http->Count("vote"), 0);
    }
    EXPECT_TRUE(FindAll("WishCard").empty());
    EXPECT_EQ(LastToast(), "Merci pour votre vote !");
}

TEST_F(LongListTest, AClipFarFromTheViewGivesBackItsPlayerAndComesBackWhereItWasLeft) {
    Tap("Actus");
    auto news = News(0, 60);
    // Only the first row holds a clip; the others keep their pictures.
    news[0].update({{"image", ""}, {"videoURL", "http://clips.example/a.mp4"}});
    http->Reply("getnews", ListOf("news", news));
    list = Find<ListContainer>("actuContainer");
    Settle();
    // Looks the player up afresh at each call, since the row is built anew between calls.
    const auto progress = [this] {
        return list->Rows().at(0)->Find("VideoContainer/VideoPlayer")->property("progress").toDouble();
    };
    Tap("Thumbnail");
    video->FinishPreparing();
    emit video->Last().advanced(5);
    Tap("Pause");

    // Left paused, then left playing: far away the row goes with its player, and comes back paused where it
    // was.
    for (const auto& [left, seconds] : {std::pair("paused", 5), {"playing", 7}}) {
        SCOPED_TRACE(left);
        const QPointer<SceneObject> row = list->Rows().at(0);
        // Taken before scrolling away, so that the return can be shown to open exactly one new
        // stream.
        const size_t opened = video->streams.size();
        ScrollToEnd("actuContainer");
        Settle();
        EXPECT_FALSE(row) << "the row of an opened clip is given back";
        EXPECT_FALSE(video->streams.back()) << "and its player with it";
        EXPECT_FALSE(video->IsPlaying());
        EXPECT_LT(list->Rows().size(), 40u);
        ScrollToTop();
        ASSERT_EQ(video->streams.size(), opened + 1) << "the clip is opened again";
        // The new stream must start at the second where the old one was left, and stay paused even
        // if the old one was playing.
        EXPECT_EQ(video->Last().start, seconds);
        EXPECT_FALSE(video->Last().playing);
        video->FinishPreparing();
        EXPECT_FALSE(IsVisible("Thumbnail"));
        EXPECT_TRUE(IsVisible("Controls"));
        // Progress is a share of the clip: 5 seconds give 0.5 and 7 give 0.7.
        EXPECT_DOUBLE_EQ(progress(), seconds / 10.0);
        // Playing on to 7 seconds prepares the second round, which leaves the clip while it is
        // playing.
        Tap("Lecture");
        EXPECT_TRUE(video->Last().playing);
        emit video->Last().advanced(7);
    }

    // Once the clip has ended, it shows its poster again, and nothing is opened for it.
    video->ReachEnd();
    // Counted after the end was reached; the same count on return means that no stream was opened
    // for the finished clip.
    const size_t opened = video->streams.size();
    ScrollToEnd("actuContainer");
    Settle();
    ScrollToTop();
    EXPECT_EQ(video->streams.size(), opened);
    EXPECT_TRUE(IsVisible("Thumbnail"));
}

TEST_F(LongListTest, ARowThatThePlayerRemovedStaysRemoved) {
    SignIn();
    std::vector<Json> notifications;
    for (int index = 0; index < 80; ++index)
        notifications.push_back({{"id", QString::number(index)},
                                 {"type", 0},
                                 {"name", QString("Léo %1").arg(index)},
                                 {"info", "Un duel ?"},
                                 {"imagedata", "a1"}});
    Gui().Open("NotificationPanel");
    socket->Reply("api:notif-get", {{"notifs", notifications}});
    // The list is reached from one of its rows, by climbing to the container around it.
    list = Find("NotificationRow")->FindInParents<ListContainer>();
    // Refuses the first request, as the id "0" in the message sent confirms.
    Tap("Refuser");
    EXPECT_EQ(socket->Reply("api:notif-deny", {{"success", true}}), Json({{"id", "0"}}));

    ScrollToEnd("NotificationRow");
    Settle();
    EXPECT_LT(list->Rows().size(), 40u);
    ScrollToTop();
    // The removed row must not come back with the rebuilt ones: "Léo 1" now leads, and 79 of the
    // 80 remain.
    EXPECT_EQ(list->Rows().at(0)->Find<Label>("NameText")->Text(), "Léo 1");
    EXPECT_EQ(list->RowCount(), 79);
}

TEST_F(LongListTest, EveryKindOfListGivesBackItsFarRowsAndShowsThemAgain) {
    SignIn();
    // What differs between the lists: inRow names an item found in a row, which leads to the list
    // and serves to scroll it; record makes the server's data for a given name, and shown reads
    // that name back from a built row.
    struct Case {
        const char *screen, *inRow;
        std::function<void(const std::vector<Json>&)> reply;
        std::function<Json(const QString&)> record;
        std::function<QString(const SceneObject*)> shown;
    };
    const auto label = [](const char* path) {
        return [path](const SceneObject* row) { return row->Find<Label>(path)->Text(); };
    };
    const Case cases[] = {
        {"LeaderboardPanel", "Pseudo",
         [&](const auto& rows) { http->Reply("getleaderboard", ListOf("leaderboards", rows)); },
         [](const QString& name) {
             return Json{
                 {"avatarUser", "a1"}, {"league", "gold"}, {"username", name}, {"points", 5}, {"order", 1}};
         },
         label("PseudoImage/Pseudo")},
        {"FriendPanel", "FriendText",
         [&](const auto& rows) { socket->Reply("api:getfriends", ListOf("friends", rows)); },
         [](const QString& name) {
             return Json{
                 {"id", name}, {"username", name}, {"points", 5}, {"league", "gold"}, {"avatar", "a1"}};
         },
         label("ImageWhiteBackground/FriendText")},
        // Two tiles to a line.
        {"HomeContestPanel", "ContestTile",
         [&](const auto& rows) { http->Reply("getcontests", ListOf("contests", rows)); },
         [](const QString& name) { return ContestOf(name); }, label("ContestTile")},
    };
    for (const Case& kind : cases) {
        SCOPED_TRACE(kind.screen);
        std::vector<Json> rows;
        for (int index = 0; index < 80; ++index) rows.push_back(kind.record(QString("r%1").arg(index)));
        Gui().Open(kind.screen);
        kind.reply(rows);
        list = Find(kind.inRow)->FindInParents<ListContainer>();
        ScrollToEnd(kind.inRow);
        Settle();
        EXPECT_LT(list->Rows().size(), 40u);
        EXPECT_EQ(kind.shown(list->Rows().back()), "r79");
        ScrollToTop();
        ASSERT_FALSE(list->Rows().empty());
        EXPECT_EQ(kind.shown(list->Rows().front()), "r0");
        // In the contest list this is the second tile of the first line. Tiles are counted one by
        // one there, so RowCount is 80 and not 40.
        EXPECT_EQ(kind.shown(list->Rows().at(1)), "r1");
        EXPECT_EQ(list->RowCount(), 80);
    }
}

TEST_F(LongListTest, ARowThatBreaksARuleOfItsListIsToldOf) {
    Tap("Actus");
    // An empty reply leaves the list free for the rows that the test adds by hand.
    http->Reply("getnews", ListOf("news", {}));
    list = Find<ListContainer>("actuContainer");
    // Compiles a template from its root element, with the imports put in front. The list is the
    // component's parent, so the component lives as long as the list does.
    const auto componentOf = [this](const QString& root) {
        auto* component = new QQmlComponent(qmlEngine(list), list);
        component->setData(("import QtQuick\nimport JuboLark\n" + root).toUtf8(), {});
        return component;
    };
    // A row that keeps the rules. Sixty of them, each 100 high, put 6000 between the first row and
    // the end, enough for the first row to be given back.
    QQmlComponent* plain = componentOf("ListRow { implicitHeight: 100 }");
    const std::pair<const char*, const char*> cases[] = {
        {"SceneObject { implicitHeight: 100 }", "must be a ListRow"},
        {"ListRow { implicitHeight: 100; opacity: 0.5 }", "sets an opacity of its own"},
        {"ListRow { implicitHeight: 100; Rectangle { y: -8; width: 8; height: 8 } }",
         "draws outside its bounds"},
        {"ListRow { implicitHeight: 100; VideoView { objectName: 'Clip'; url: 'http://clips.example/a.mp4' } "
         "}",
         "is given back with an open clip that keeps no place"},
    };
    for (const auto& [root, rule] : cases) {
        const QString warning = rule;
        SCOPED_TRACE(root);
        // Stands before the row is added, because the warning can come at any point from then on.
        AllowWarning(warning);
        const auto told = [&] {
            return std::ranges::count_if(LoggedLines(),
                                         [&](const QString& line) { return line.contains(warning); });
        };
        // Only the growth of this number counts, as the log may already hold matching lines.
        const auto toldBefore = told();
        list->Clear();
        list->Add(Plain(), componentOf(root));
        for (int index = 0; index < 60; ++index) list->Add(Plain(), plain);
        Settle();
        // Only the last template has an item named "Clip"; for the others the search gives null.
        // The clip must be opened before the scroll, since its rule concerns a row given back with
        // an open clip.
        if (auto* clip = list->Rows().at(0)->findChild<VideoPlayer*>("Clip")) clip->Play();
        ScrollToEnd("actuContainer");
        Settle();
        ScrollToTop();
        // More than before is enough, since one broken rule may be told of several times.
        EXPECT_GT(told(), toldBefore);
    }
}

}  // namespace
