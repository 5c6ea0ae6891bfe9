#pragma once

#include "platform/map/MapGround.h"
#include "platform/map/MapMarker.h"
#include "platform/map/MapSettings.h"

/// A map that can be dragged and zoomed, with markers, circles and the device's position. It covers the
/// object that it is spawned in, and `SetDrawn` hides it. Its look and its gestures are `StreetMap.qml`.
class MapView : public SceneObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(MapGround* ground MEMBER ground REQUIRED)
    Q_PROPERTY(QQmlComponent* markerTemplate MEMBER markerTemplate REQUIRED)
    Q_PROPERTY(int flightMilliseconds MEMBER flightMilliseconds REQUIRED)
    Q_PROPERTY(QString attribution READ Attribution NOTIFY viewChanged)
    Q_PROPERTY(bool showsMyLocation READ ShowsMyLocation NOTIFY viewChanged)
    Q_PROPERTY(QPointF myLocationPoint READ MyLocationPoint NOTIFY viewChanged)
    /// The marker tapped last.
    Q_PROPERTY(MapMarker* tappedMarker READ TappedMarker NOTIFY viewChanged)

public:
    /// The map is ready on return.
    void Show(const MapSettings& mapSettings, const QRectF& rect);
    /// Destroys the view.
    void Dismiss();

    /// Where the owner wants the map, in screen pixels from the top left. A view laid over the window
    /// would need it; this one is part of the scene, and stays on its holder whatever is asked.
    QRectF screenRect;

    const MapCamera& Camera() const { return camera; }
    void AnimateCamera(LatLng target, double zoom);
    /// Whether the camera is at rest and no tile is awaited.
    bool IsSettled() const { return !flight.IsRunning() && !ground->tiles.IsLoading(); }

    MapMarker* AddMarker(const QString& title, LatLng place, const Sprite& icon, QPointF anchor);
    void AddCircle(const MapCircle& circle) { ground->AddCircle(circle); }
    MapMarker* TappedMarker() const { return tappedMarker; }

    /// Turns on the dot and its button, running the location service if nobody does.
    void EnableMyLocation();
    LatLng MyLocation() const { return LatLng::Of(Location::Get().LastPosition()); }
    /// Hands the way from the device to `destination` to the system.
    void OpenDirections(LatLng destination) const;

    Q_INVOKABLE void CentreOnMyLocation() { AnimateCamera(MyLocation(), Destination().Zoom()); }
    Q_INVOKABLE void ZoomBy(double levels);
    /// A drag or a pinch: the place under `point` follows the fingers, magnified by their spread.
    Q_INVOKABLE void beginGesture(QPointF point);
    Q_INVOKABLE void moveGesture(QPointF point, double spread);

    Event<MapMarker*> OnMarkerClicked;

signals:
    void viewChanged();

protected:
    void geometryChange(const QRectF& now, const QRectF& before) override;
    void wheelEvent(QWheelEvent* event) override;
    /// The arrow keys move the focus from a marker to the nearest one on their side.
    void keyPressEvent(QKeyEvent* event) override;

private:
    QString Attribution() const { return settings.attribution; }
    bool ShowsMyLocation() const { return followsLocation && Location::Get().IsRunning(); }
    QPointF MyLocationPoint() const { return camera.ToView(MyLocation()); }
    const MapCamera& Destination() const { return flight.IsRunning() ? goal : camera; }

    Routine Fly();
    void JumpTo(const MapCamera& value);
    void Redraw();
    void Place(MapMarker& marker) const;
    MapMarker* NextMarker(const MapMarker& from, QPointF direction) const;

    MapGround* ground = nullptr;
    QQmlComponent* markerTemplate = nullptr;
    int flightMilliseconds = 0;

    MapSettings settings;
    MapCamera camera, goal;
    RoutineHandle flight;
    LatLng heldPlace;
    double heldZoom = 0;
    /// In reading order, which is also their order in the scene and in the Tab chain.
    std::vector<MapMarker*> markers;
    MapMarker* tappedMarker = nullptr;
    bool followsLocation = false, startedLocation = false;
};
