/*
 * Loads the whole store into a map when constructed and writes the whole map back on `Save`.
 * `SetString` changes memory alone, so a change reaches the disk with the next `Save`.
 */
#include "platform/storage/Preferences.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

#include "platform/json/Json.h"
#include "platform/loop/Log.h"
#include "platform/services/Services.h"

namespace {

/// The file a save writes before it takes the record's place, when the save was cut short.
QFileInfoList HalfMadeCopies(const QString& path) {
    const QFileInfo record(path);
    // `QSaveFile` writes to a temporary file named after the record, with a dot and six characters
    // added.
    return QDir(record.path()).entryInfoList({record.fileName() + ".??????"}, QDir::Files | QDir::Hidden);
}

void Remove(const QFileInfoList& files) {
    for (const QFileInfo& file : files)
        if (file.exists() && !QFile::remove(file.filePath()))
            Log::Error("Couldn't remove " + file.filePath());
}

}  // namespace

Preferences::Preferences(QString file) : path(std::move(file)) {
    Remove(HalfMadeCopies(path));
    QFile stored(path);
    if (!stored.open(QIODevice::ReadOnly)) return;
    try {
        const Json json = ParseJson(stored.readAll());
        if (!json.is_object()) throw Failure("not an object");
        for (const auto& [key, value] : json.items())
            values.insert(QString::fromStdString(key), FromJson<QString>(value));
    } catch (const Failure&) {
        // Entries read before the failure are dropped as well, so the store starts empty rather
        // than half filled.
        SetAside();
    }
}

Preferences& Preferences::Get() {
    return Services::Get<Preferences>();
}

void Preferences::DeleteAll() {
    values.clear();
    // Nothing of what the store held may stay behind, credentials least of all: no file is an empty store.
    QFileInfoList left = HalfMadeCopies(path) << QFileInfo(AsidePath());
    // Saving the emptied map overwrites the record; if that fails, the record itself is removed
    // instead.
    if (!Save()) left << QFileInfo(path);
    Remove(left);
}

bool Preferences::Save() const {
    Json json = Json::object();
    for (const auto& [key, value] : values.asKeyValueRange()) json[key.toStdString()] = value;
    const QByteArray bytes = PrintJson(json).toUtf8();

    QSaveFile file(path);
    // Permissions are narrowed before the first byte is written. The chain stops at the first
    // failure, and without `commit` the old record stays in place.
    const bool saved = file.open(QIODevice::WriteOnly) &&
                       file.setPermissions(QFile::ReadOwner | QFile::WriteOwner) &&
                       file.write(bytes) == bytes.size() && file.flush() && file.commit();
    if (!saved) Log::Error("Couldn't save the preferences: " + file.errorString());
    return saved;
}

QString Preferences::AsidePath() const {
    return path + ".unreadable";
}

void Preferences::SetAside() {
    const QString aside = AsidePath();
    // `QFile::rename` does not overwrite, so an earlier file set aside must go first.
    QFile::remove(aside);
    QFile::rename(path, aside);
    values.clear();
    Log::Error("The stored preferences could not be read and were moved to " + aside);
}
