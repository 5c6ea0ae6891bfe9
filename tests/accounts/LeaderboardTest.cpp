#include "support/ScreenTest.h"

namespace {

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
    http->Reply("getleaderboard", Page(1, 3, false));  // Too late.
    EXPECT_EQ(http->Reply("getleaderboard", Page(1, 10, true)), Range("gold", 0, 10));
    EXPECT_EQ(FindAll("AnimatedImage"), FindAll("Or/AnimatedImage"));
    ScrollToEnd("leaderboardContainer");
    WaitFor([&] { return http->Count("getleaderboard") > 0; });
    EXPECT_EQ(http->Reply("getleaderboard", Page(11, 2, false)), Range("gold", 10, 20));
    EXPECT_EQ(FindAll("Position").size(), 12);

    Gui().Open("LeaderboardPanel");
    EXPECT_EQ(http->Reply("getleaderboard", Page(1, 0, false)), Range("", 0, 10));
    EXPECT_EQ(FindAll("NameText").size(), 3);
    EXPECT_TRUE(IsVisible("LeaderboardPanel/EmptyState"));
}
