#include "platform/map/MapView.h"

#include <QEasingCurve>

#include "platform/services/Application.h"

namespace {
constexpr double LevelsPerWheelNotch = 0.5;
constexpr double DotAccuracyMetres = 10, DotStepMetres = 1;
}  // namespace

void MapView::Show(const MapSettings& mapSettings, const QRectF& rect) {
    settings = mapSettings;
    screenRect = rect;
    ground->tiles.SetUrlTemplate(settings.tiles);
    JumpTo({settings.centre, settings.zoom, size()});
}

void MapView::Dismiss() {
    if (startedLocation) Location::Get().Stop();
    Destroy();
}

void MapView::AnimateCamera(LatLng target, double zoom) {
    flight.Stop();
    goal = {target, zoom, size()};
    // The levels passed on the way are not worth fetching.
    ground->tiles.Want(goal.Tiles());
    flight = StartRoutine(Fly());
}

Routine MapView::Fly() {
    const QEasingCurve ease(QEasingCurve::InOutQuad);
    const Seconds departure = Loop::Get().Time(), duration = std::chrono::milliseconds(flightMilliseconds);
    MapCamera origin = camera;
    for (double share = 0; share < 1;) {
        co_await NextFrame();
        share = std::min(1.0, (Loop::Get().Time() - departure) / duration);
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
    marker.setPosition(point -
                       QPointF(marker.width() * marker.anchor.x(), marker.height() * marker.anchor.y()));
    marker.SetOnView(boundingRect().contains(marker.mapToItem(this, marker.boundingRect().center())));
}

MapMarker* MapView::AddMarker(const QString& title, LatLng place, const Sprite& icon, QPointF anchor) {
    auto* marker = markers.emplace_back(Spawn<MapMarker>(markerTemplate));
    marker->setObjectName(title);
    marker->place = place;
    marker->anchor = anchor;
    marker->SetSprite(icon);
    marker->OnClick([this, marker] {
        tappedMarker = marker;
        emit viewChanged();
        OnMarkerClicked.Raise(marker);
    });
    Place(*marker);
    return marker;
}

void MapView::EnableMyLocation() {
    Location& location = Location::Get();
    followsLocation = true;
    location.OnMoved.Subscribe(this, [this](GeoPosition) { emit viewChanged(); });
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
    AnimateCamera(Destination().FromView(boundingRect().center()), Destination().Zoom() + levels);
}

void MapView::beginGesture(QPointF point) {
    heldPlace = camera.FromView(point);
    heldZoom = camera.Zoom();
}

void MapView::moveGesture(QPointF point, double spread) {
    if (spread > 0) JumpTo(camera.Holding(heldPlace, point, heldZoom + std::log2(spread)));
}

void MapView::wheelEvent(QWheelEvent* event) {
    const double levels =
        LevelsPerWheelNotch * event->angleDelta().y() / int{QWheelEvent::DefaultDeltasPerStep};
    JumpTo(camera.Holding(camera.FromView(event->position()), event->position(), camera.Zoom() + levels));
}

void MapView::geometryChange(const QRectF& now, const QRectF& before) {
    SceneObject::geometryChange(now, before);
    camera.Resize(now.size());
    goal.Resize(now.size());
    if (!isComponentComplete()) return;
    ground->tiles.Want(Destination().Tiles());
    Redraw();
}
