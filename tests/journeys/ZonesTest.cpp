/*
 * Uses the map as a signed-in player would: claims a zone's reward, meets the two refusals, then
 * checks that the map is hidden under other views and that the window stops drawing once nothing
 * moves.
 */
#include <QSignalSpy>

#include "support/Journey.h"
#include "support/MapWait.h"

TEST_F(Journey, AZoneIsClaimedOnceADayAndFromInsideOnly) {
    Launch();
    SignIn();
    const int bananas = Config().user->bananas;
    Tap("Carte");
    WaitForMap(*this);
    Tap("Le Parvis des Singes");
    Tap("ClaimReward");
    WaitForToast("Bien joué !");
    WaitFor([&] { return Text("MapPanel/bananas") == QString::number(bananas + 5); }, "the reward");

    // The first refusal depends on the claim made above, since it is the same zone on the same
    // day.
    for (const auto& [zone, refusal] :
         {std::pair{"Le Parvis des Singes", "Revenez demain"}, {"Terrain du Lac", "Rapprochez-vous"}}) {
        Tap("Carte");
        WaitForMap(*this);
        Tap(zone);
        EXPECT_THAT(Text("descriptionDetails"), HasText(refusal));
        EXPECT_FALSE(IsVisible("ClaimReward"));
    }
}

TEST_F(Journey, TheMapHidesUnderModalsAndTheMenuAndDrawsNothingWhenStill) {
    Launch();
    SignIn();
    Tap("Carte");
    WaitForMap(*this);
    // Kept as a pointer because the community modal has a MapView too, and the checks below are
    // about this one.
    const auto* map = Find<MapView>("MapView");
    EXPECT_FALSE(Find<MapView>("MapView")
                     ->findChild<MapGround*>()
                     ->tiles.Find(map->Camera().Tiles().front().id)
                     .isNull());

    Tap("Communauté");
    WaitForVisible("CommunityModal/MapView");
    EXPECT_FALSE(map->isVisible());
    Tap("CommunityModal/OnBack");
    EXPECT_TRUE(map->isVisible());
    Tap("ShowMenu");
    EXPECT_FALSE(map->isVisible());
    TapAt({5, 400});
    WaitForVisible("MapPanel/MapView");

    QSignalSpy frames(Window(), &QQuickWindow::afterAnimating);
    // wait() returns true when a frame comes within the second, so this tries again until a whole
    // second passes without one.
    WaitFor([&] { return !frames.wait(1000); }, "a second without a frame");
}
