/*
 * Walks through the news, gifts and contests, first in the hub and then inside a space, taking a
 * picture at each stop. Dialogs are closed before the walk goes on where the next tap needs the
 * page beneath.
 */
#include "platform/video/VideoPlayer.h"
#include "support/Journey.h"

TEST_F(Screenshots, HubContent) {
    Launch();
    // Sent before the sign-in, as the announcements appear right after it.
    server.Post("quiet", {{"username", "jubo"}, {"keepAnnouncements", true}});
    SignIn("jubo", false);
    WaitForVisible("AnnouncementModal");
    Shoot("AnnouncementModal");
    Tap("next");
    Shoot("AnnouncementModal-last");
    Tap("AnnouncementModal/OnBack");

    Tap("Actus");
    WaitForScreen("HomeActuPanel");
    Shoot("HomeActuPanel");
    Tap("Thumbnail");
    // The clip is pictured once prepared; stopping it afterwards brings the poster back for the
    // second picture.
    WaitFor([this] { return Find<VideoPlayer>("VideoPlayer")->IsPrepared(); }, "the clip");
    Shoot("HomeActuPanel-video");
    Find<VideoPlayer>("VideoPlayer")->Stop();
    Shoot("HomeActuPanel-poster");

    Tap("HomeActuPanel/Vos envies");
    WaitForScreen("HomeGiftPanel");
    Shoot("HomeGiftPanel");

    Tap("Concours");
    WaitForScreen("HomeContestPanel");
    Shoot("HomeContestPanel");
    Tap("Une console de jeux");
    Tap("AddPart");
    Shoot("JuboContestModal");
}

TEST_F(Screenshots, SpaceContent) {
    Launch();
    SignIn();
    EnterSpace("aubelac");
    Tap("ChangeProductAndContests");
    Shoot("PartnerHomePanel-contests");
    Tap("Un maillot dédicacé");
    Tap("AddPart");
    Shoot("PartnerContestModal");
    Tap("PartnerContestModal/OnBack");
    Tap("Le cadeau du jour de match");
    WaitForVisible("ContestPartnerModal");
    Shoot("ContestPartnerModal");
    Tap("ContestPartnerModal/Close");
    ScrollToEnd("actuContainer");
    Shoot("PartnerHomePanel-news");

    Tap("Concours");
    WaitForScreen("PartnerContestPanel");
    Shoot("PartnerContestPanel");
    Tap("Envies");
    WaitForScreen("PartnerGiftPanel");
    Shoot("PartnerGiftPanel");
}
