/*
 * Feeds the readings of Qt's position source into Location, dropping those too close to the last
 * one reported. The source is created on first use and kept; each start connects to it afresh, and
 * a stop disconnects.
 */
#include "platform/services/DeviceLocation.h"

#include <QGeoPositionInfoSource>

namespace {
/// Metres. Anything finer needs the satellites.
constexpr double NetworkAccuracy = 100;
}  // namespace

QGeoPositionInfoSource* DeviceLocation::Source() const {
    // Owned through its parent, this object. When there is no source, the next call tries again.
    if (!source) source = QGeoPositionInfoSource::createDefaultSource(const_cast<DeviceLocation*>(this));
    return source;
}

bool DeviceLocation::IsEnabledByUser() const {
    return Source() &&
           Source()->supportedPositioningMethods() != QGeoPositionInfoSource::NoPositioningMethods;
}

void DeviceLocation::Start(double desiredAccuracy, double updateDistance) {
    if (status == Status::Starting || status == Status::Running) return;
    status = Source() ? Status::Starting : Status::Failed;
    if (!source) return;

    // A start after a failure would otherwise add a second set of handlers beside the old ones,
    // with the old distance.
    source->disconnect(this);
    connect(source, &QGeoPositionInfoSource::positionUpdated, this,
            [this, updateDistance](const QGeoPositionInfo& reading) {
                const QGeoCoordinate here = reading.coordinate();
                const QGeoCoordinate before(LastPosition().latitude, LastPosition().longitude);
                // Distance counts from the last reported position, so small steps add up: with 10
                // metres, a move of 6 is dropped and the next, at 12, is reported. The first valid
                // reading passes whatever its distance.
                if (!here.isValid() || (IsRunning() && here.distanceTo(before) < updateDistance)) return;
                Report({static_cast<float>(here.latitude()), static_cast<float>(here.longitude())});
            });
    connect(source, &QGeoPositionInfoSource::errorOccurred, this,
            [this](QGeoPositionInfoSource::Error error) {
                // A timeout only means that no reading came in time; updates may still follow.
                if (error != QGeoPositionInfoSource::UpdateTimeoutError) status = Status::Failed;
            });
    source->setPreferredPositioningMethods(desiredAccuracy < NetworkAccuracy
                                               ? QGeoPositionInfoSource::AllPositioningMethods
                                               : QGeoPositionInfoSource::NonSatellitePositioningMethods);
    source->startUpdates();
}

void DeviceLocation::Stop() {
    if (source) {
        source->disconnect(this);
        source->stopUpdates();
    }
    Location::Stop();
}
