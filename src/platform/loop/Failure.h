#pragma once

#include <QString>
#include <stdexcept>

/// What a failed lookup, cast or conversion throws.
class Failure : public std::runtime_error {
public:
    explicit Failure(const QString& message) : std::runtime_error(message.toStdString()) {}
};
