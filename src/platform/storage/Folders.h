#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

/// The persistent data folder, under `XDG_DATA_HOME`. It is created when missing.
QString PersistentDataPath();

/// The app's read-only assets. They are built in; a file in the folder named by `JUBOLARK_ASSETS` takes
/// the place of the built-in one, which is how a build is pointed at another backend.
namespace Assets {

/// A path that `QFile` can open.
QString Path(const QString& name);
std::optional<QByteArray> Read(const QString& name);

}  // namespace Assets
