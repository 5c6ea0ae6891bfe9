#pragma once

#include <atomic>

#include "platform/loop/Log.h"

/// Tells the log of the writes of one kind that fail: once, and again only after one has succeeded, so that
/// a full disk gives one line rather than one a write. Any thread.
class WriteReport {
public:
    explicit WriteReport(QString failureLine) : line(std::move(failureLine)) {}

    /// Gives back `succeeded`. `error` follows the line.
    bool Note(bool succeeded, const QString& error) {
        if (succeeded)
            failing = false;
        else if (!failing.exchange(true))
            Log::Error(line + error);
        return succeeded;
    }

private:
    const QString line;
    std::atomic<bool> failing = false;
};
