/*
 * Sends the static calls to the registered service, whose file version turns each into a JSON
 * object and appends it as one line, stamped with the loop's time in UTC.
 */
#include "platform/services/Analytics.h"

#include <QFile>

#include "platform/loop/Log.h"
#include "platform/loop/Loop.h"
#include "platform/services/Services.h"

void Analytics::LogEvent(const QString& name, const Json& parameters) {
    Services::Get<Analytics>().RecordEvent(name, parameters);
}

void Analytics::SetUserProperty(const QString& name, const QString& value) {
    Services::Get<Analytics>().RecordProperty(name, value);
}

void FileAnalytics::RecordEvent(const QString& name, const Json& parameters) {
    Append({{"event", name}, {"parameters", parameters}});
}

void FileAnalytics::RecordProperty(const QString& name, const QString& value) {
    Append({{"property", name}, {"value", value}});
}

void FileAnalytics::Append(Json entry) {
    entry["time"] = Loop::Get().Now().toUTC().toString(Qt::ISODateWithMs);
    const QByteArray line = PrintJson(entry).toUtf8() + '\n';

    QFile file(path);
    // Checked before writing, so the new line opens the next file. With a limit of 1000, 950 bytes
    // plus a line of 50 still fit, while a line of 51 moves the file aside.
    if (file.size() + line.size() > limit) {
        // QFile::rename refuses to overwrite, so the older file has to go first.
        QFile::remove(path + ".1");
        QFile::rename(path, path + ".1");
    }
    // Flushed here, since a write into the file's buffer would fail only once out of sight, at its closing.
    const bool written = file.open(QIODevice::Append, QFile::ReadOwner | QFile::WriteOwner) &&
                         file.write(line) == line.size() && file.flush();
    failures.Note(written, file.errorString());
}
