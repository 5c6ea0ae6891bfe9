#pragma once

#include "platform/widgets/Label.h"

/// The user's statistics. A layout holds the lines it wants, as labels with the lines' names.
class StatisticsLines : public SceneObject {
    Q_OBJECT
    QML_ELEMENT

public:
    /// Fills the lines from the current user; the products bought follow with the server's reply, and then
    /// `onComplete` runs.
    void Refresh(Action onComplete = {});

private:
    void Write(const char* name, const QString& text) const;
    void WriteCount(const char* name, const QString& title, qsizetype count) const;
};
