/*
 * Keeps the latest position and announces it; the developer version reads it from an asset.
 */
#include "platform/services/Location.h"

#include "platform/services/Services.h"
#include "platform/storage/Folders.h"

Location& Location::Get() {
    return Services::Get<Location>();
}

void Location::Report(GeoPosition position) {
    // State is updated before the event, so subscribers already see the new position.
    status = Status::Running;
    last = position;
    OnMoved.Raise(position);
}

void DeveloperLocation::Start(double, double) {
    try {
        // Reports once, within Start itself, so subscribe to OnMoved beforehand.
        Report(FromJson<GeoPosition>(ParseJson(Assets::Read("developer-position.json").value_or(""))));
    } catch (const Failure& failure) {
        Log::Error(QStringLiteral("Couldn't read the developer position: ") + failure.what());
        status = Status::Failed;
    }
}
