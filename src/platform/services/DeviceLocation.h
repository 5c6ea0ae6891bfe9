#pragma once

#include "platform/services/Location.h"

class QGeoPositionInfoSource;

/// The system's own positioning, reached when first needed.
class DeviceLocation : public Location, public QObject {
public:
    bool IsEnabledByUser() const override;
    void Start(double desiredAccuracy, double updateDistance) override;
    void Stop() override;

private:
    /// None when the system has no positioning.
    QGeoPositionInfoSource* Source() const;

    mutable QGeoPositionInfoSource* source = nullptr;
};
