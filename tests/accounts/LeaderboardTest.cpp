/*
 * Drives the ranking screen with made-up pages: choosing a league, asking the next page at the end
 * of the list, and moving through rows and leagues by keyboard. `Page` builds what the server
 * answers and `Range` what the screen should have asked, and `http->Reply` joins the two by
 * answering a request and returning its body. The keyboard tests read the focused item through
 * Qt's accessibility interface, so they check what a screen reader would be given.
 */
#include <QAccessible>
#include <QTest>

#include "support/ScreenTest.h"

namespace {

// Ranks run from `firstRank` to `firstRank + count - 1`: `Page(11, 2, true)` holds 11 and 12, and
// a count of 0 gives an empty page. Rank 1 alone has a league that the screen can name, so the
// other rows are read out without one.
Json Page(int firstRank, int count, bool hasMore) {
    Json rows = Json::array();
    for (int rank = firstRank; rank < firstRank + count; ++rank)
        rows.push_back({{"avatarUser", "gone"},
                        {"league", rank == 1 ? "gold" : "gone"},
                        {"username", "joueur" + std::to_string(rank)},
                        {"points", 1234},
                        {"order", rank}});
    return {{"leaderboards", rows}, {"hasMore", hasMore}};
}

Json Range(const char* league, int skip, int limit) {
    return {{"league", league}, {"skip", skip}, {"limit", limit}};
}

}  // namespace

using LeaderboardTest = ScreenTest;

TEST_F(LeaderboardTest, PagesThroughTheChosenLeagueAndReopensOnTheGeneralRanking) {
    Gui().Open("LeaderboardPanel");
    EXPECT_EQ(http->Reply("getleaderboard", Page(1, 10, false)), Range("", 0, 10));
    EXPECT_EQ(Text("Rank/RankText"), "Or");
    EXPECT_EQ(Text("Points"), "1,23K PTS");

    Tap("leagueContainer/Bronze");
    Tap("leagueContainer/Or");
    // This answers Bronze's request, sent before Or was tapped, and its three rows must be
    // dropped.
    http->Reply("getleaderboard", Page(1, 3, false));  // Too late.
    EXPECT_EQ(http->Reply("getleaderboard", Page(1, 10, true)), Range("gold", 0, 10));
    // The two searches match only if the animated image stands under the chosen league and nowhere
    // else.
    EXPECT_EQ(FindAll("AnimatedImage"), FindAll("Or/AnimatedImage"));
    ScrollToEnd("leaderboardContainer");
    WaitFor([&] { return http->Count("getleaderboard") > 0; });
    EXPECT_EQ(http->Reply("getleaderboard", Page(11, 2, false)), Range("gold", 10, 20));
    // Ten rows and then two. Bronze's three late rows would have made fifteen.
    EXPECT_EQ(FindAll("Position").size(), 12);

    Gui().Open("LeaderboardPanel");
    EXPECT_EQ(http->Reply("getleaderboard", Page(1, 0, false)), Range("", 0, 10));
    // The three names left are those of the strip, General, Bronze and Or, so no row of the former
    // ranking remains.
    EXPECT_EQ(FindAll("NameText").size(), 3);
    EXPECT_TRUE(IsVisible("LeaderboardPanel/EmptyState"));
}

TEST_F(LeaderboardTest, EachRowIsOneItemOfItsListHeardInReadingOrderAndEveryRowIsReachedByKeys) {
    Gui().Open("LeaderboardPanel");
    http->Reply("getleaderboard", Page(1, 10, true));
    Draw();
    // The focus may be on nothing, so `heard` and `onRow` both test the interface before they use
    // it.
    const auto focused = [&] { return QAccessible::queryAccessibleInterface(Window()->activeFocusItem()); };
    const auto heard = [&] { return focused() ? focused()->text(QAccessible::Name) : QString(); };
    const auto onRow = [&] { return focused() && focused()->role() == QAccessible::ListItem; };
    // The limit of 20 presses ends the loop if Tab never gets to a row; the assertion after it
    // then stops the test.
    for (int presses = 0; presses < 20 && !onRow(); ++presses) Press(Qt::Key_Tab);
    ASSERT_TRUE(onRow()) << "Tab never reached the ranking";
    EXPECT_EQ(heard(), "1, joueur1, Or, 1 234 points") << "its place first, its figures in words";
    EXPECT_EQ(focused()->parent()->role(), QAccessible::List);
    EXPECT_EQ(focused()->childCount(), 0) << "the row's texts are heard once, in the row";

    Press(Qt::Key_Down);
    EXPECT_EQ(heard(), "2, joueur2, 1 234 points");
    // The end asks the next page, as the wheel does, and the next End goes on into it.
    Press(Qt::Key_End);
    EXPECT_EQ(heard(), "10, joueur10, 1 234 points");
    WaitFor([&] { return http->Count("getleaderboard") > 0; });
    // Thirty rows from rank 11 make 40 the last one, which the next End must reach.
    http->Reply("getleaderboard", Page(11, 30, false));
    Press(Qt::Key_End);
    EXPECT_EQ(heard(), "40, joueur40, 1 234 points");
    Press(Qt::Key_PageUp);
    const int rank = heard().section(',', 0, 0).toInt();
    // From rank 40, Page Up must pass over more than three rows, yet not so many that it lands at
    // 20 or above.
    EXPECT_LT(rank, 37) << "a screen up";
    EXPECT_GT(rank, 20);
    const QQuickItem* row = Window()->activeFocusItem();
    // Focus alone is not enough: the list must also have scrolled so that part of the row is
    // inside the window.
    EXPECT_TRUE(row->mapRectToScene(row->boundingRect()).intersects(QRectF({}, Window()->size())));
    Press(Qt::Key_Home);
    EXPECT_EQ(heard(), "1, joueur1, Or, 1 234 points");
    // Moves off the first row, so that coming back to row 2 below cannot be mistaken for starting
    // the list afresh.
    Press(Qt::Key_Down);

    // Tab leaves the list for what follows, and Shift+Tab comes back to the row last focused.
    Press(Qt::Key_Tab);
    EXPECT_FALSE(onRow()) << qPrintable(heard());
    QTest::keyClick(Window(), Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(heard(), "2, joueur2, 1 234 points");
}

TEST_F(LeaderboardTest, TabReachesEveryLeagueOfTheStripAndTheStripBringsItIn) {
    for (const QString name : {"Argent", "Émeraude", "Diamant", "Rubis", "Saphir"}) {
        // A copy of the first league, changed only in id and name. It is a copy and not a
        // reference because `push_back` may move the list's elements.
        League league = Config().leagues.front();
        league.id = name.toLower();
        league.name = name;
        Config().leagues.push_back(league);
    }
    // The leagues are added before this block, which runs once for each size, so that they are not
    // added twice.
    AtBothSizes([&] {
        Gui().Open("LeaderboardPanel");
        http->Reply("getleaderboard", Page(1, 3, false));
        Draw();
        auto* strip = Find("leagueContainer");
        QStringList reached;
        // Ends at eight leagues, the three usual ones and the five added, at the first league met
        // again, or after 30 presses.
        for (int presses = 0; presses < 30 && reached.size() < 8; ++presses) {
            Press(Qt::Key_Tab);
            Draw();
            const QQuickItem* focused = Window()->activeFocusItem();
            if (!focused || !strip->isAncestorOf(focused)) continue;
            const QString name = focused->findChild<Label*>("NameText")->Text();
            if (reached.contains(name)) break;
            reached << name;
            const QRectF place = focused->mapRectToScene(focused->boundingRect());
            // The whole entry must be inside the window, so one cut off at the edge of the strip
            // fails.
            EXPECT_TRUE(QRectF({}, Window()->size()).contains(place))
                << qPrintable(name) << " is off the window";
        }
        // Sorting makes the check independent of the strip's order. It goes by code unit, which
        // puts Émeraude after Saphir.
        reached.sort();
        EXPECT_EQ(reached, QStringList({"Argent", "Bronze", "Diamant", "General", "Or", "Rubis", "Saphir",
                                        "Émeraude"}));
    });
}
