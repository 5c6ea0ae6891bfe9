/*
 * Checks which announcements are due for a version of the app, and which pages of the modal are
 * reported as seen. Both tests write the announcements into the configuration and ask GetAll()
 * what is left to show.
 */
#include "support/ScreenTest.h"

namespace {

using AnnouncementTest = ScreenTest;

TEST_F(AnnouncementTest, IsDueStrictlyBetweenItsVersions) {
    // An empty bound leaves its side open, and a version equal to a bound is not due, where 2
    // equals 2.0.0. Parts compare as numbers, so 1.10 lies above 1.9. "2.x" cannot be read as a
    // version, so its announcement is not due.
    const struct {
        const char *app, *min, *max;
        bool due;
    } cases[] = {{"1.2.3", "1.2", "1.3", true}, {"1.2.3", "1.2.3", "", false}, {"1.10", "1.9", "2.0", true},
                 {"2", "", "2.0.0", false},     {"2.0.0", "2", "", false},     {"0.0.1", "", "", true},
                 {"1.0", "", "2.x", false}};
    SignIn();
    for (const auto& [app, min, max, due] : cases) {
        application->version = app;
        Config().announcements = {{.id = "a", .trigger_version_max = max, .trigger_version_min = min}};
        EXPECT_EQ(Announcement::GetAll().size(), due) << min << " < " << app << " < " << max;
    }
    EXPECT_THAT(LoggedLines(), testing::Contains(HasText("Couldn't get Annoucements :: ")));
}

TEST_F(AnnouncementTest, OnlyThePagesSeenAreReportedAndEachOnce) {
    SignIn();
    Datas pages;
    for (const QString id : {"un", "deux", "trois"}) {
        Config().announcements.push_back({.id = id, .announcement_name = id});
        pages.Add(Config().announcements.back());
    }
    Gui().ShowModal("AnnouncementModal", pages);
    // Goes to page two, back to one and to two again: "deux" is seen twice and "trois" not at all.
    for (const char* arrow : {"next", "previous", "next"}) Tap(arrow);
    EXPECT_EQ(Text("pageText"), "Annonce 2/3");
    EXPECT_EQ(Text("titreAnnonce"), "deux");
    Tap("AnnouncementModal/OnBack");

    for (const char* id : {"un", "deux"})
        EXPECT_EQ(http->Take("announcements-viewed").body,
                  Json({{"announcementsUsed", id}, {"appUUID", "u1"}}));
    EXPECT_EQ(http->Count("announcements-viewed"), 0);
    // The user's own list no longer names the two pages seen, yet they must stay out.
    PushUser([](User& user) { user.announcementsViewed.clear(); });
    ASSERT_EQ(Announcement::GetAll().size(), 1u);
    EXPECT_EQ(Announcement::GetAll()[0].id, "trois");
}

}  // namespace
