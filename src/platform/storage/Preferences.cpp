#include "platform/storage/Preferences.h"

#include <QFile>
#include <QSaveFile>

#include "platform/json/Json.h"
#include "platform/loop/Log.h"
#include "platform/services/Services.h"

Preferences::Preferences(QString file) : path(std::move(file)) {
    QFile stored(path);
    if (!stored.open(QIODevice::ReadOnly)) return;
    try {
        const Json json = ParseJson(stored.readAll());
        if (!json.is_object()) throw Failure("not an object");
        for (const auto& [key, value] : json.items())
            values.insert(QString::fromStdString(key), FromJson<QString>(value));
    } catch (const Failure&) {
        SetAside();
    }
}

Preferences& Preferences::Get() {
    return Services::Get<Preferences>();
}

void Preferences::DeleteAll() {
    values.clear();
    Save();
}

bool Preferences::Save() const {
    Json json = Json::object();
    for (const auto& [key, value] : values.asKeyValueRange()) json[key.toStdString()] = value;
    const QByteArray bytes = PrintJson(json).toUtf8();

    QSaveFile file(path);
    const bool saved = file.open(QIODevice::WriteOnly) &&
                       file.setPermissions(QFile::ReadOwner | QFile::WriteOwner) &&
                       file.write(bytes) == bytes.size() && file.flush() && file.commit();
    if (!saved) Log::Error("Couldn't save the preferences: " + file.errorString());
    return saved;
}

void Preferences::SetAside() {
    const QString aside = path + ".unreadable";
    QFile::remove(aside);
    QFile::rename(path, aside);
    values.clear();
    Log::Error("The stored preferences could not be read and were moved to " + aside);
}
