#pragma once

#include <QString>
#include <exception>
#include <functional>

template <class... Args>
class Event;

enum class LogType { Info, Error, Exception };

/// The diagnostic log. Lines are never shown to the player and never hold a token or a password.
namespace Log {

void Info(const QString& line);
void Error(const QString& line);
void Exception(const std::exception& failure);

/// Raised on the main loop for every line, whichever thread wrote it.
Event<const QString&, LogType>& OnMessage();

}  // namespace Log

/// Runs `action` and logs what it throws, so that no exception crosses into Qt.
/// Returns whether it ran to its end.
bool Guard(const std::function<void()>& action);
