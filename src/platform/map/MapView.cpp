/*
 * Runs a map: one camera, the ground drawn through it and the markers placed over it. Redraw hands
 * the camera to the ground, moves the markers and tells the bindings. Gestures and the wheel go
 * through JumpTo, which stops a flight and acts at once; AnimateCamera starts a flight that moves
 * the camera frame by frame towards `goal`. While it runs, Destination gives the goal instead of
 * the camera, so that a further step builds on where the map is heading.
 */
#include "platform/map/MapView.h"

#include <QEasingCurve>
#include <QQuickWindow>
#include <map>

#include "platform/scene/FocusHandoff.h"

#include "platform/services/Application.h"

namespace {
constexpr double LevelsPerWheelNotch = 0.5;
constexpr double DotAccuracyMetres = 10, DotStepMetres = 1;
}  // namespace

void MapView::Show(const MapSettings& mapSettings, const QRectF& rect) {
    settings = mapSettings;
    screenRect = rect;
    // Must come before the jump, as the cache ignores wanted tiles while its template is empty.
    ground->tiles.SetUrlTemplate(settings.tiles);
    JumpTo({settings.centre, settings.zoom, size()});
}

void MapView::Dismiss() {
    // A service that was already running when this view turned on its dot is left running.
    if (startedLocation) Location::Get().Stop();
    Destroy();
}

void MapView::AnimateCamera(LatLng target, double zoom) {
    // The old flight reads `goal` too, so it ends before that changes. The new one departs from
    // wherever the camera is.
    flight.Stop();
    goal = {target, zoom, size()};
    // The levels passed on the way are not worth fetching.
    ground->tiles.Want(goal.Tiles());
    flight = StartRoutine(Fly());
}

Routine MapView::Fly() {
    const QEasingCurve ease(QEasingCurve::InOutQuad);
    const Seconds departure = Loop::Get().Time(), duration = std::chrono::milliseconds(flightMilliseconds);
    // A copy, as `camera` is overwritten on each frame while the shares count from the departure.
    MapCamera origin = camera;
    for (double share = 0; share < 1;) {
        co_await NextFrame();
        // Capped, so that a late frame does not overshoot and the last one asks for the whole way.
        // In a flight of 200 ms, 50 ms give a share of 0.25, which the easing turns into 0.125.
        share = std::min(1.0, (Loop::Get().Time() - departure) / duration);
        // The view may be resized in flight; geometryChange does the same for `goal`.
        origin.Resize(size());
        camera = origin.Towards(goal, ease.valueForProgress(share));
        Redraw();
    }
}

void MapView::JumpTo(const MapCamera& value) {
    flight.Stop();
    camera = value;
    ground->tiles.Want(camera.Tiles());
    Redraw();
}

void MapView::Redraw() {
    ground->SetCamera(camera);
    for (MapMarker* marker : markers) Place(*marker);
    emit viewChanged();
}

void MapView::Place(MapMarker& marker) const {
    const QPointF point = camera.ToView(marker.place);
    // With the anchor (0.5, 1), an icon of 40 by 60 whose place is at (100, 100) goes to (80, 40),
    // its bottom middle on the place.
    marker.setPosition(point -
                       QPointF(marker.width() * marker.anchor.x(), marker.height() * marker.anchor.y()));
    // Comes after the move, since the middle is mapped through the marker's new position.
    marker.SetOnView(boundingRect().contains(marker.mapToItem(this, marker.boundingRect().center())));
}

MapMarker* MapView::AddMarker(const QString& title, LatLng place, const Sprite& icon, QPointF anchor) {
    auto* marker = Spawn<MapMarker>(markerTemplate);
    marker->setObjectName(title);
    marker->place = place;
    // Tab reads the markers as a page is read: from north to south, then from west to east.
    const auto readFirst = [](const MapMarker* one, const MapMarker* other) {
        // The latitude is negated to put north first: 60 degrees sorts as -60, before 50 as -50.
        return std::pair(-one->place.latitude, one->place.longitude) <
               std::pair(-other->place.latitude, other->place.longitude);
    };
    // The search reads the new marker's place, which is why that is set above. Among equal places,
    // the one added last comes last.
    const auto following = std::ranges::upper_bound(markers, marker, readFirst);
    // Restacked before the insertion, which invalidates the iterator.
    if (following != markers.end()) marker->stackBefore(*following);
    markers.insert(following, marker);
    marker->anchor = anchor;
    marker->SetSprite(icon);
    marker->OnClick([this, marker] {
        tappedMarker = marker;
        emit viewChanged();
        OnMarkerClicked.Raise(marker);
    });
    // A marker that the keyboard reaches at the edge comes wholly into view, with its focus ring.
    connect(marker, &QQuickItem::activeFocusChanged, this, [this, marker](bool focused) {
        if (focused && !boundingRect().contains(marker->mapRectToItem(this, marker->boundingRect())))
            AnimateCamera(marker->place, Destination().Zoom());
    });
    Place(*marker);
    return marker;
}

MapMarker* MapView::NextMarker(const MapMarker& from, QPointF direction) const {
    // The nearest marker on that side, a step aside counting for three along the way.
    constexpr double AsideWeight = 3;
    const QPointF origin = from.mapToItem(this, from.boundingRect().center());
    MapMarker* nearest = nullptr;
    double best = std::numeric_limits<double>::infinity();
    for (MapMarker* marker : markers) {
        if (marker == &from || !FocusHandoff::IsStop(marker)) continue;
        const QPointF gap = marker->mapToItem(this, marker->boundingRect().center()) - origin;
        // For the right key, a marker 100 along and 10 aside scores 130 and beats one 60 along and
        // 40 aside, which scores 180. Those level with the start or behind it are passed over, and
        // of equal scores the first in reading order stays.
        const double along = QPointF::dotProduct(gap, direction);
        const double aside = std::abs(gap.x() * direction.y() - gap.y() * direction.x());
        if (along <= 0 || along + AsideWeight * aside >= best) continue;
        best = along + AsideWeight * aside;
        nearest = marker;
    }
    return nearest;
}

void MapView::keyPressEvent(QKeyEvent* event) {
    static const std::map<int, QPointF> directions{
        {Qt::Key_Left, {-1, 0}}, {Qt::Key_Right, {1, 0}}, {Qt::Key_Up, {0, -1}}, {Qt::Key_Down, {0, 1}}};
    const auto direction = directions.find(event->key());
    auto* focused = window() ? qobject_cast<MapMarker*>(window()->activeFocusItem()) : nullptr;
    if (direction == directions.end() || !focused || std::ranges::find(markers, focused) == markers.end())
        return SceneObject::keyPressEvent(event);
    // With no marker on that side the focus stays where it is, and the base class does not get the
    // key.
    if (MapMarker* next = NextMarker(*focused, direction->second)) next->forceActiveFocus(Qt::TabFocusReason);
}

void MapView::EnableMyLocation() {
    Location& location = Location::Get();
    followsLocation = true;
    location.OnMoved.Subscribe(this, [this](GeoPosition) { emit viewChanged(); });
    // Started only if it is stopped, and remembered, so that Dismiss stops just what this view
    // began.
    if (location.IsEnabledByUser() && location.GetStatus() == Location::Status::Stopped) {
        startedLocation = true;
        location.Start(DotAccuracyMetres, DotStepMetres);
    }
    emit viewChanged();
}

void MapView::OpenDirections(LatLng destination) const {
    Application::Get().OpenURL(QString(settings.directions)
                                   .replace("{origin}", MyLocation().ToText(','))
                                   .replace("{destination}", destination.ToText(',')));
}

void MapView::ZoomBy(double levels) {
    // Both arguments are worked out before AnimateCamera stops the flight, so they still read its
    // goal: two quick steps of 1 from zoom 10 head for 12.
    AnimateCamera(Destination().FromView(boundingRect().center()), Destination().Zoom() + levels);
}

void MapView::beginGesture(QPointF point) {
    heldPlace = camera.FromView(point);
    heldZoom = camera.Zoom();
}

void MapView::moveGesture(QPointF point, double spread) {
    // The spread counts from the start of the gesture, as the held zoom does: 2 is one level in,
    // 0.5 one level out. Zero has no logarithm and is skipped.
    if (spread > 0) JumpTo(camera.Holding(heldPlace, point, heldZoom + std::log2(spread)));
}

void MapView::wheelEvent(QWheelEvent* event) {
    // A notch is 120 units, so a finer wheel that sends 60 moves a quarter of a level.
    const double levels =
        LevelsPerWheelNotch * event->angleDelta().y() / int{QWheelEvent::DefaultDeltasPerStep};
    JumpTo(camera.Holding(camera.FromView(event->position()), event->position(), camera.Zoom() + levels));
}

void MapView::geometryChange(const QRectF& now, const QRectF& before) {
    SceneObject::geometryChange(now, before);
    camera.Resize(now.size());
    goal.Resize(now.size());
    // While QML is still building the view, `ground` may not be set yet; the cameras take the size
    // all the same.
    if (!isComponentComplete()) return;
    ground->tiles.Want(Destination().Tiles());
    Redraw();
}
