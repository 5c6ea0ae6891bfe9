#pragma once

#include "platform/json/Json.h"
#include "platform/loop/Event.h"

/// A place on Earth, in degrees.
struct GeoPosition {
    float latitude = 0, longitude = 0;
};
BOOST_DESCRIBE_STRUCT(GeoPosition, (), (latitude, longitude))

/// The device's location service.
class Location {
public:
    enum class Status { Stopped, Starting, Running, Failed };

    virtual ~Location() = default;
    static Location& Get();

    /// False when the user has switched the service off.
    virtual bool IsEnabledByUser() const { return true; }
    /// Asks for the fine-location permission unless it is granted, without waiting for the answer.
    /// Desktops have none to ask for: their service questions the user when it starts.
    virtual void RequestPermission() {}
    /// Both in metres. The service is `Running` from its first reading on.
    virtual void Start(double desiredAccuracy, double updateDistance) = 0;
    virtual void Stop() { status = Status::Stopped; }

    Status GetStatus() const { return status; }
    bool IsRunning() const { return status == Status::Running; }
    /// The last reading, which outlives `Stop`.
    GeoPosition LastPosition() const { return last; }

    /// Raised at each reading.
    Event<GeoPosition> OnMoved;

protected:
    void Report(GeoPosition position);

    Status status = Status::Stopped;

private:
    GeoPosition last;
};

/// The stand-in of developer environments: it stays where the asset "developer-position.json" says.
class DeveloperLocation : public Location {
public:
    void Start(double desiredAccuracy, double updateDistance) override;
};
