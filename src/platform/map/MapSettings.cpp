/*
 * Reads the map's settings from the assets; a failure is logged and leaves the defaults. Only the
 * tile template is completed with the server's address, not the directions.
 */
#include "platform/map/MapSettings.h"

#include "platform/storage/Folders.h"

MapSettings MapSettings::Load(const QUrl& server) {
    MapSettings settings;
    try {
        settings = FromJson<MapSettings>(ParseJson(Assets::Read("map.json").value_or("")));
    } catch (const Failure& failure) {
        Log::Error(QStringLiteral("Couldn't read the map's settings: ") + failure.what());
    }
    if (settings.tiles.startsWith('/'))
        settings.tiles.prepend(server.toString(QUrl::RemovePath | QUrl::RemoveQuery));
    return settings;
}
