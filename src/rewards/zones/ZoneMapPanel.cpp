/*
 * Runs a zone map from the wait for a position to the claim of a reward. `OnShown` starts the
 * wait, the position triggers the zone request, and its reply builds the map and fills it with
 * circles and markers. A tap checks the zone, and `Select` offers the claim or withdraws it; a
 * routine repeats the check while a marker is selected. `markers` and `usedLocated` share keys
 * made from a marker's place, and `Dismiss` ends the visit.
 */
#include "rewards/zones/ZoneMapPanel.h"

#include "shell/Screens.h"
#include "shell/analytics/UserActivationEvent.h"
#include "shell/link/Settlement.h"
#include "shell/media/SpriteCache.h"
#include "shell/util/LocationWait.h"

namespace {

constexpr double OverviewZoom = 13, ZoneZoom = 15;
constexpr Seconds RefreshPeriod = 10s;
constexpr QPointF PinTip(0.5, 1);
constexpr QColor CircleFill(102, 102, 102, 102), CircleStroke(51, 51, 51, 102);
constexpr double CircleStrokeWidth = 5;
constexpr auto Claimed = "Bien joué ! Reviens demain pour encore plus de bananes !";
constexpr auto NotClaimed = "La demande n'a pas abouti. Veuillez ré-essayer plus tard";

// Storing and looking up must both go through this text, as it is the only link from a tapped
// marker back to its zone.
QString MarkerKey(LatLng place) {
    return place.ToText(';');
}

/// An empty object when the server's answer is no JSON.
Json ReplyOrNothing(const QByteArray& body) {
    try {
        return ParseJson(body);
    } catch (const Failure& failure) {
        Log::Error(QStringLiteral("Unreadable JuboZone reply :: ") + failure.what());
        return Json::object();
    }
}

// An absent flag counts as not said, so the empty object that stands for an unreadable reply is
// neither a success nor a taken reward.
bool Says(const Json& reply, const char* flag) {
    return reply.contains(flag) && FieldOf(reply, flag) == true;
}

}  // namespace

void ZoneMapPanel::OnShow(const Datas&, Callback callback) {
    // `Dismiss` comes first, so a reopened screen starts without the last visit's map, details or
    // selection.
    const bool isReady = Guard([this] {
        Dismiss();
        Location::Get().RequestPermission();
        header->FollowUser();
    });
    isReady ? callback() : Toast::Show("Erreur lors du chargement du panel. Veuillez réessayer plus tard");
}

// The wait starts here because every change of screen, to this one or away from it, hides the overlay.
void ZoneMapPanel::OnShown(const Datas&) {
    Busy().Show(BusyMessage());
    // Must exist before the position arrives, since the zone request is then sent in its name.
    visit = std::make_unique<QObject>();
    StartRoutine(LoadLocated());
}

void ZoneMapPanel::OnHide() {
    // A hide that leaves this the current panel keeps the map and its routines.
    if (Gui().currentPanel != this) Dismiss();
}

Routine ZoneMapPanel::LoadLocated() {
    // The request is built now and not when the position arrives, so it names the user and space
    // of this moment. The position only gives the signal to send; its value is not used.
    const auto askForZones = [this, request = ZoneRequest()](GeoPosition) {
        Http().SendHTTPRequestAsJSON(request.name, request.body, visit.get(),
                                     [this](const HTTPResponse& response) { OnLocated(response.body); });
    };
    return WaitForLocation(askForZones, [this] { HidePanel(); });
}

void ZoneMapPanel::OnLocated(const QByteArray& body) {
    const Json reply = ReplyOrNothing(body);
    // An unreadable body ends here too, having become an empty object. No map has been made yet,
    // so there is none to fill.
    if (!reply.contains("located")) {
        HidePanel();
        return Toast::Show("Nous n'arrivons pas à charger les JuboZones !");
    }
    // Both pointers name the same map, which lets `Dismiss` clear the shared one only while it is
    // still this panel's.
    Gui().activeMap = _map = mapPlaceholder->CreateMap(MapRect(mapPlaceholder->LocalRect()));
    OnMapShown(FieldOf(reply, "located"));
}

void ZoneMapPanel::OnMapShown(const Json& located) {
    _map->EnableMyLocation();
    // Both start again from the server's reply; otherwise a zone taken on an earlier visit would
    // stay barred after it became free again.
    markers.clear();
    usedLocated.clear();
    for (const Json& record : located)
        if (const auto zone = Zone::From(record)) AddLocatedToMap(*zone);
    _map->OnMarkerClicked.Subscribe(this, [this](MapMarker* marker) { OnMarkerClicked(marker, true); });
    _map->AnimateCamera(_map->MyLocation(), OverviewZoom);
    // Loops until `Dismiss` stops it.
    StartRoutine(RefreshUserPosition());
    Busy().Hide();
}

void ZoneMapPanel::AddLocatedToMap(const Zone& zone) {
    Sprite icon;
    if (!zone.logo.isEmpty() && !zone.logo_encoding.isEmpty())
        icon = SpriteCache::GetAsync(icon, zone.logo, zone.logo_encoding, "Couldn't get JuboZone marker :: ");
    if (zone.used) usedLocated << MarkerKey(zone.centre);
    markers[MarkerKey(zone.centre)] = zone;
    _map->AddCircle({zone.centre, zone.radius, CircleFill, CircleStroke, CircleStrokeWidth});
    _map->AddMarker(zone.name, zone.centre, icon, PinTip);
}

void ZoneMapPanel::OnMarkerClicked(MapMarker* marker, bool moveTo) {
    const QString key = MarkerKey(marker->place);
    const Zone zone = markers.value(key);
    // A tap zooms in but never out: from 13 it goes to 15, and at 17 it stays. The periodic check
    // passes false, so it leaves the camera where the player put it.
    if (moveTo) _map->AnimateCamera(zone.centre, std::max(_map->Camera().Zoom(), ZoneZoom));

    QString obstacle;
    // The used zones are tested first, so a player who has had the reward is told to return
    // tomorrow, not to come closer. The edge counts as outside: with a radius of 50, a distance of
    // exactly 50 is too far.
    if (usedLocated.contains(key))
        obstacle = "\nRevenez demain pour récupérer cette récompense";
    else if (CalculateDistanceTo(zone.centre.latitude, zone.centre.longitude) >= zone.radius)
        obstacle = "\nRapprochez-vous davantage de la zone";
    titleDetails->SetText(zone.name);
    descriptionDetails->SetText(zone.address + '\n' + zone.city + ", " + zone.country + obstacle);
    // Any obstacle clears the selection, and the periodic check then rests until a marker is
    // selected again.
    Select(obstacle.isEmpty() ? marker : nullptr);
}

double ZoneMapPanel::CalculateDistanceTo(double lat_1, double long_1) {
    constexpr double radiansPerDegree = 0.01745329238474369;
    const auto haversine = [](double degrees) {
        return std::pow(std::sin(degrees * radiansPerDegree / 2), 2);
    };
    const GeoPosition device = Location::Get().LastPosition();
    // The haversine formula: `a` is 0 at the same point and 1 at the opposite side of the globe.
    // Rounding could carry it just past 1, and the root of `1 - a` would then be NaN, hence the
    // clamp. One degree of latitude on the same meridian gives an angle of about 0.01745, or some
    // 111 km.
    const double a =
        std::clamp(haversine(device.latitude - lat_1) + haversine(device.longitude - long_1) *
                                                            std::cos(lat_1 * radiansPerDegree) *
                                                            std::cos(device.latitude * radiansPerDegree),
                   0.0, 1.0);
    return 2 * std::atan2(std::sqrt(a), std::sqrt(1 - a)) * EarthRadiusMetres;
}

Routine ZoneMapPanel::RefreshUserPosition() {
    for (;;) {
        co_await Wait(RefreshPeriod);
        // Repeats the tap's checks, so a player who has walked out of the circle loses the button
        // without tapping again.
        if (selectedMarker) OnMarkerClicked(selectedMarker, false);
    }
}

void ZoneMapPanel::Select(MapMarker* marker) {
    selectedMarker = marker;
    buttonClaimReward->SetActive(marker != nullptr);
    buttonClaimReward->SetInteractable(true);
}

void ZoneMapPanel::ClaimReward() {
    if (!selectedMarker) return;
    buttonClaimReward->SetInteractable(false);
    // The zone counts as taken once the server says so: until then a refresh of its details keeps its
    // button, which waits.
    const Zone zone = markers.value(MarkerKey(selectedMarker->place));
    // Its reply lost, the zones say whether this one's reward was taken; the claim then ends as its reply
    // would have.
    const auto judge = [this, zone, request = ZoneRequest()](const std::function<void(Verdict)>& rule) {
        // Sent in the panel's name and not in that of `visit`, so leaving the map does not by
        // itself drop the verdict.
        Http().SendHTTPRequestAsJSON(request.name, request.body, this, [=](const HTTPResponse& response) {
            const Json reply = ReplyOrNothing(response.body);
            // An unreadable reply, one without a list and a list without this zone all fall
            // through to `CannotTell`.
            for (const Json& record : reply.contains("located") ? FieldOf(reply, "located") : Json::array())
                if (const auto listed = Zone::From(record); listed && listed->id == zone.id)
                    return rule(listed->used ? Verdict::Done : Verdict::NotDone);
            rule(Verdict::CannotTell);
        });
    };
    // Plays a made-up reply through the normal ending, untold because the settlement brings its
    // own texts. The unknown case is played as taken: the zone is barred and its button goes, but
    // no activation event is sent.
    const auto answered = [this, zone](const Json& reply) {
        return [=, this] { OnClaimAnswered(zone, PrintJson(reply).toUtf8(), false); };
    };
    Http().SendHTTPRequestAsJSON(
        "get-located-content", {{"namespace", zone.space}, {"id", zone.id}, {"appUUID", Config().appUUID}},
        this, [this, zone](const HTTPResponse& response) { OnClaimAnswered(zone, response.body); },
        Settlement::Of(judge,
                       {Claimed, NotClaimed,
                        "Nous ne pouvons pas savoir si la récompense a été prise. Votre solde est à jour.",
                        answered({{"success", true}}), answered({{"success", false}}),
                        answered({{"success", false}, {"taken", true}})}));
}

void ZoneMapPanel::OnClaimAnswered(const Zone& zone, const QByteArray& body, bool told) {
    const Json reply = ReplyOrNothing(body);
    const QString key = MarkerKey(zone.centre);
    // The player may have tapped another zone since, or left.
    MapMarker* shown = _map ? _map->TappedMarker() : nullptr;
    // Compared by place, since `shown` may be another zone's marker, or one on a map made after
    // the claim was sent.
    const bool isStillShown = shown && MarkerKey(shown->place) == key;

    // Both answers bar the zone, so a later tap gives the return-tomorrow text in place of the
    // button.
    if (Says(reply, "success") || Says(reply, "taken")) usedLocated << key;
    if (Says(reply, "success")) {
        if (told) Toast::Show(Claimed);
        UserActivationEvent::SendUserActivationEvent(UserActivationTypes::JUBO_ZONE, zone.sponsorid, zone.id,
                                                     IsInHub());
    } else if (Says(reply, "taken")) {
        if (told) Toast::Show("Vous avez déjà pris cette récompense aujourd'hui, revenez demain !");
    } else {
        // Runs the tap's checks again, which offer the button anew if the player is still inside
        // the circle.
        if (isStillShown) OnMarkerClicked(shown, false);
        if (told) Toast::Show(NotClaimed);
        return;
    }
    // If another zone has been tapped meanwhile, its selection must survive this answer.
    if (isStillShown) Select(nullptr);
}

void ZoneMapPanel::OnOpenDirectionsToMarker() {
    // Uses the tapped marker, as `selectedMarker` is null for a zone that is too far away or
    // already used.
    if (_map && _map->TappedMarker()) _map->OpenDirections(_map->TappedMarker()->place);
}

void ZoneMapPanel::Dismiss() {
    // The routines stop before the map goes, because the periodic check works on the map and its
    // marker.
    StopAllRoutines();
    visit.reset();
    // Has to come before `_map` is emptied, or the comparison could no longer recognise this
    // panel's map.
    if (Gui().activeMap == _map) Gui().activeMap = nullptr;
    if (_map) std::exchange(_map, nullptr)->Dismiss();
    // Also forgets the marker, which belonged to the map just dismissed.
    Select(nullptr);
    titleDetails->SetText({});
    descriptionDetails->SetText({});
}

void ZoneMapPanel::HidePanel() {
    Location::Get().Stop();
    Dismiss();
    // The overlay from `OnShown` is otherwise hidden only once a map is filled, so a failed load
    // must take it down here.
    Busy().Hide();
}
