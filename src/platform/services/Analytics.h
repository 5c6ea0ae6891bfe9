#pragma once

#include "platform/json/Json.h"
#include "platform/storage/WriteReport.h"

/// The analytics service.
class Analytics {
public:
    virtual ~Analytics() = default;

    /// `parameters` is an object of texts and integers.
    static void LogEvent(const QString& name, const Json& parameters = Json::object());
    /// The service's standard login event.
    static void LogLogin() { LogEvent("login"); }
    static void SetUserProperty(const QString& name, const QString& value);

protected:
    virtual void RecordEvent(const QString& name, const Json& parameters) = 0;
    virtual void RecordProperty(const QString& name, const QString& value) = 0;
};

/// Writes one JSON line per entry. A full file replaces the previous full one, so two at most are kept.
/// A line that cannot be written is dropped, and the log told.
class FileAnalytics : public Analytics {
public:
    explicit FileAnalytics(QString file, qint64 maxBytes = 1 << 20)
        : path(std::move(file)), limit(maxBytes) {}

protected:
    void RecordEvent(const QString& name, const Json& parameters) override;
    void RecordProperty(const QString& name, const QString& value) override;

private:
    void Append(Json entry);

    QString path;
    qint64 limit;
    WriteReport failures{"Couldn't write analytics: "};
};
