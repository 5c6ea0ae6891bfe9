/*
 * Drives the map of claimable zones through a simulated app: records are served by a fake HTTP
 * layer, the player's position by a fake location, and time passes when a test advances it. Most
 * cases begin with OpenMap, which taps the map entry, answers the request and lets a second go by;
 * they then tap markers by zone name and read the details, the claim button, the toasts and the
 * analytics. Since a request stays open until a test answers it, late, failed and unwanted replies
 * can be played at a chosen moment.
 */
#include <QGeoCoordinate>
#include <QTest>

#include "rewards/zones/ZoneMapPanel.h"
#include "support/ScreenTest.h"

namespace {

constexpr LatLng Near{48.8576, 2.3522};

// Builds a valid, active zone at Near with a 200 m radius. The changes are merged last and replace
// fields of the same name, so {"lat", nullptr} leaves the key in place with a null value instead
// of removing it.
Json ZoneRecord(const char* name, const Json& changes = Json::object()) {
    Json zone{{"id", name},      {"name", name},         {"address", "1 rue Haute"}, {"city", "Paris"},
              {"country", "FR"}, {"lat", Near.latitude}, {"long", Near.longitude},   {"radius", 200},
              {"active", true},  {"namespace", "foot"},  {"sponsorid", "s1"}};
    zone.update(changes);
    return zone;
}

// Distance in view units between two points, used to allow for rounding where exact equality would
// be too strict.
double Gap(QPointF a, QPointF b) {
    return QLineF(a, b).length();
}

}  // namespace

struct ZonesTest : ScreenTest {
    void SetUp() override {
        ScreenTest::SetUp();
        SignIn();
    }
    // Returns the body of the request the app sent, so a caller can check what was asked as well
    // as what is shown. The request exists once the tap is made, hence the reply comes second.
    Json OpenMap(const std::vector<Json>& zones = {ZoneRecord("near")}) {
        Tap("Carte");
        const Json body = http->Reply("get-located", {{"located", zones}});
        Advance(1s);
        return body;
    }
    MapView& Map() const { return *Find<MapView>("MapView"); }
};

TEST_F(ZonesTest, EachZoneSaysWhetherItCanBeClaimedAndBadOnesAreSkipped) {
    // The location has to run before the records are built, because the radius of "edge" is
    // computed from it by CalculateDistanceTo.
    location->Start(0, 0);
    // Of these eight records three survive: "near", "used" and "edge". The others are inactive,
    // have a null or textual latitude, lie past longitude 180, or are a bare number instead of an
    // object; one bad record must not cost the good ones their markers.
    const Json body =
        OpenMap({ZoneRecord("off", {{"active", false}}), ZoneRecord("nowhere", {{"lat", nullptr}}),
                 ZoneRecord("beyond", {{"long", 181}}), ZoneRecord("odd", {{"lat", "nord"}}), Json(7),
                 ZoneRecord("near"), ZoneRecord("used", {{"long", 2.3572}, {"used", true}}),
                 ZoneRecord("edge", {{"long", 2.3472},
                                     {"radius", ZoneMapPanel::CalculateDistanceTo(Near.latitude, 2.3472)}})});
    EXPECT_EQ(body, Json({{"appUUID", Config().appUUID}}));
    EXPECT_EQ(Map().findChildren<MapMarker*>().size(), 3);
    EXPECT_EQ(Map().Camera().Zoom(), 13);
    EXPECT_EQ(Map().size(), Find("mapPlaceholder")->size());
    EXPECT_EQ(Text("MapPanel/bananas"), "40");

    // The radius of "edge" is exactly the distance to it, and the player is still asked to come
    // closer, so the limit itself counts as outside. The list ends with "used" because the route
    // checked after the loop belongs to the last zone tapped, whose longitude is 2.3572.
    for (const auto& [zone, status] :
         {std::pair<QString, QString>{"edge", "\nRapprochez-vous davantage de la zone"},
          {"near", ""},
          {"used", "\nRevenez demain pour récupérer cette récompense"}}) {
        Tap(zone);
        Advance(1s);
        EXPECT_EQ(Text("titleDetails"), zone);
        EXPECT_EQ(Text("descriptionDetails"), "1 rue Haute\nParis, FR" + status);
        EXPECT_EQ(IsVisible("ClaimReward"), status.isEmpty());
    }
    EXPECT_EQ(Map().Camera().Zoom(), 15);
    Tap("Itinéraire");
    EXPECT_THAT(application->openedUrls, testing::ElementsAre(HasText("&destination=48.8576,2.3572")));
}

TEST_F(ZonesTest, AFailedClaimCanBeTriedAgainAndASuccessIsReportedForItsSpace) {
    SetSpace();
    Gui().ShowPartnerMapPanel();
    const Json zones{{"located", {ZoneRecord("near")}}};
    EXPECT_EQ(http->Reply("get-located-partner", zones),
              Json({{"namespace", "foot"}, {"appUUID", Config().appUUID}}));
    Tap("Carte");
    http->Reply("get-located-partner", zones);
    Advance(1s);
    Tap("near");
    // One refusal in valid JSON and one body that is not JSON at all must end alike. The second
    // pass also proves that the button works again after the first failure.
    for (const QByteArray failure : {R"({"success": false})", "<html>"}) {
        Tap("ClaimReward");
        EXPECT_FALSE(Find<Button>("ClaimReward")->IsInteractable());
        // Ten seconds is long enough for the range check seen in
        // WalkingOutOfTheZoneWithdrawsTheOffer to run while the claim is pending.
        Advance(10s);
        EXPECT_TRUE(IsVisible("ClaimReward"))
            << "it waits on view while the zone's details are brought up to date";
        http->Take("get-located-content").ReplyRaw(failure);
        EXPECT_EQ(LastToast(), "La demande n'a pas abouti. Veuillez ré-essayer plus tard");
    }
    Tap("ClaimReward");
    EXPECT_EQ(http->Reply("get-located-content", {{"success", true}}),
              Json({{"namespace", "foot"}, {"id", "near"}, {"appUUID", Config().appUUID}}));
    // After a success nothing may be asked again, and the event carries the space's namespace,
    // "foot".
    EXPECT_EQ(http->Count("get-located-content"), 0);
    EXPECT_FALSE(IsVisible("ClaimReward"));
    EXPECT_EQ(analytics->Events("user_activation").at(0).at("user_activation_namespace_ID"), "foot");
}

TEST_F(ZonesTest, AClaimAnsweredLateLeavesAnotherZonesButtonAlone) {
    // "other" lies 0.01 degree of longitude east, about 730 m at this latitude, well within its
    // own radius of 2000 m, so both zones can be claimed from the same spot.
    OpenMap({ZoneRecord("near"), ZoneRecord("other", {{"long", 2.3622}, {"radius", 2000}})});
    Tap("near");
    Tap("ClaimReward");
    Tap("other");
    // This answers the claim for "near" while "other" is on view. The activation is still
    // reported, yet the button now belongs to "other" and has to stay, which the next tap relies
    // on.
    http->Reply("get-located-content", {{"success", true}});
    EXPECT_EQ(analytics->Events("user_activation").at(0).at("user_activation_namespace_label"), "Hub");

    Tap("ClaimReward");
    // A refusal marked "taken" is final: the button goes away, unlike after a plain failure, where
    // it stays for another try.
    EXPECT_EQ(http->Reply("get-located-content", {{"success", false}, {"taken", true}}).at("id"), "other");
    EXPECT_THAT(LastToast(), HasText("Vous avez déjà pris cette récompense"));
    EXPECT_FALSE(IsVisible("ClaimReward"));
}

TEST_F(ZonesTest, WalkingOutOfTheZoneWithdrawsTheOffer) {
    OpenMap();
    Tap("near");
    // The new latitude is 0.0076 degree south of the zone, roughly 845 m, far beyond its 200 m
    // radius. The range is checked again at intervals and not on each move: the offer is still
    // there after 8 s and gone after 10 s.
    location->MoveTo({48.85f, 2.3522f});
    Advance(8s);
    EXPECT_TRUE(IsVisible("ClaimReward"));
    Advance(2s);
    EXPECT_FALSE(IsVisible("ClaimReward"));
}

TEST_F(ZonesTest, WithoutALocationOrZonesTheScreenStaysUsable) {
    // Both failures must leave the same state: a toast, no busy overlay, no map, the location
    // stopped to spare the device, and the map screen still current so that the entry can be
    // tapped again.
    const auto expectFailure = [this](const QString& toast) {
        EXPECT_EQ(LastToast(), toast);
        EXPECT_FALSE(Busy().IsShown() || IsVisible("MapView") || location->IsRunning());
        EXPECT_EQ(Screen(), "MapPanel");
    };
    Tap("Carte");
    EXPECT_TRUE(Busy().IsShown());
    http->Take("get-located").ReplyRaw("<html>", 500);
    expectFailure("Nous n'arrivons pas à charger les JuboZones !");
    location->enabled = false;
    Tap("Carte");
    expectFailure("Vous devez activer la géolocalisation !");
}

TEST_F(ZonesTest, LeavingDropsWhatWasAwaited) {
    Tap("Carte");
    Gui().ShowHome();
    // The reply arrives after the screen was left; it must neither create a map nor bring the
    // overlay back.
    http->Reply("get-located", {{"located", {ZoneRecord("near")}}});
    EXPECT_FALSE(Gui().activeMap || Busy().IsShown());

    // With no position the map is left waiting for one. Going home must end that wait too, or its
    // failure toast would appear during the next 30 s.
    location->position.reset();
    Tap("Carte");
    Gui().ShowHome();
    Advance(30s);
    EXPECT_THAT(toasts, testing::IsEmpty());
}

TEST_F(ZonesTest, TheSideMenuHidesTheMapUntilItCloses) {
    OpenMap();
    const MapView& map = Map();
    Tap("ShowMenu");
    EXPECT_FALSE(map.IsDrawn());
    // Called with the menu open, ShowMenu closes it and the map is back at once, with no time
    // advanced. A tap beside the menu makes it slide out instead, and the map returns when that is
    // over.
    Gui().ShowMenu();
    EXPECT_TRUE(map.IsDrawn());

    Tap("ShowMenu");
    TapAt({5, 400});
    EXPECT_FALSE(map.IsDrawn()) << "hidden while the menu slides out";
    Advance(1s);
    EXPECT_TRUE(map.IsDrawn());
}

TEST_F(ZonesTest, TheGroundFollowsADragTheWheelAndAPinch) {
    OpenMap();
    // Maps a fixed point of the marker to the scene on each call, so comparing it before and after
    // a gesture tells whether the ground moved with the pointer.
    const auto pinTip = [this] { return Find("near")->mapToScene({24, 48}); };
    // The drag starts 20 above the tip, on the marker itself, to show that a press there moves the
    // map without opening the zone's details.
    const QPoint start = pinTip().toPoint() - QPoint(0, 20), way(-60, 50);
    const QPointF expected = pinTip() + way;
    Swipe(start, start + way);
    EXPECT_LT(Gap(pinTip(), expected), 1);
    EXPECT_FALSE(IsVisible("titleDetails")) << "a drag from a marker is no tap";

    // Qt counts 120 per wheel notch, so 240 is two notches. The pointer is on the pin's tip, and
    // zooming around the pointer must leave that tip where it is.
    QWheelEvent wheel(expected, expected, {}, {0, 240}, {}, {}, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(Window(), &wheel);
    EXPECT_EQ(Map().Camera().Zoom(), 14);
    EXPECT_LT(Gap(pinTip(), expected), 2);

    const std::unique_ptr<QPointingDevice> screen(QTest::createTouchDevice());
    const QPoint middle = expected.toPoint();
    QPoint reach(20, 0);
    // A touch sequence is sent when the temporary is destroyed at the end of the statement, so
    // both fingers go out in one event. They start 40 apart, the last move has them 240 apart, and
    // their middle stays on the pin.
    QTest::touchEvent(Window(), screen.get()).press(0, middle - reach).press(1, middle + reach);
    for (; reach.x() < 130; reach.rx() += 10) {
        QTest::touchEvent(Window(), screen.get()).move(0, middle - reach).move(1, middle + reach);
        Draw();
    }
    QTest::touchEvent(Window(), screen.get()).release(0, middle - reach).release(1, middle + reach);
    EXPECT_GT(Map().Camera().Zoom(), 14.5);
    EXPECT_LT(Gap(pinTip(), expected), 8);

    Tap("Ma position");
    Advance(1s);
    EXPECT_LT(Gap(Map().Camera().ToView(Map().MyLocation()), Map().boundingRect().center()), 1);
}

TEST_F(ZonesTest, DistancesAgreeWithQtPositioning) {
    location->Start(0, 0);
    const GeoPosition here = location->LastPosition();
    // Near gives the list its element type, which lets the others be bare braces. The last one is
    // the antipode of 48.8566, 2.3522, about 20,000 km from there, where the allowed error of one
    // thousandth is some 20 km.
    for (const auto& [latitude, longitude] :
         {Near, {48.8566, 2.3523}, {-33.9, 151.2}, {-48.8566, -177.6478}}) {
        const double expected =
            QGeoCoordinate(here.latitude, here.longitude).distanceTo({latitude, longitude});
        EXPECT_NEAR(ZoneMapPanel::CalculateDistanceTo(latitude, longitude), expected, expected / 1000);
    }
}

TEST_F(ZonesTest, TheModalWearsTheSpacesColoursAndTakesItsMapAwayWhenClosed) {
    SetSpace();
    Gui().ShowJubozoneModal();
    EXPECT_EQ(Find<Graphic>("JubozoneModal/background")->Color(),
              QColor(Config().currentNamespace->colorPrimary));
    EXPECT_EQ(Find<Graphic>("JubozoneModal/title")->Color(), QColor(Qt::white));
    EXPECT_TRUE(IsVisible("JubozoneModal/MyLocation"));
    EXPECT_EQ(Map().screenRect.topLeft(), QPointF(64, 320));

    // A QPointer turns null if the view is deleted, so the check after closing holds both for a
    // view already gone and for one marked as destroyed but not yet deleted.
    const QPointer<MapView> map = &Map();
    Tap("JubozoneModal/OnBack");
    EXPECT_TRUE(!map || map->IsDestroyed());
    EXPECT_FALSE(location->IsRunning());
}
