/*
 * Finds the folder the app writes to, and its assets, looking in the overlay folder before the
 * built-in resources.
 */
#include "platform/storage/Folders.h"

#include <QDir>
#include <QStandardPaths>

QString PersistentDataPath() {
    const QString path = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QDir().mkpath(path);
    return path;
}

QString Assets::Path(const QString& name) {
    const QString overlay = qEnvironmentVariable("JUBOLARK_ASSETS");
    // Checked file by file, so the overlay needs to hold just the assets it replaces.
    if (!overlay.isEmpty() && QFile::exists(overlay + '/' + name)) return overlay + '/' + name;
    return ":/assets/" + name;
}

std::optional<QByteArray> Assets::Read(const QString& name) {
    QFile file(Path(name));
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    return file.readAll();
}
