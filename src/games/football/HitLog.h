#pragma once

#include <QQuickItem>

/// A diagnostic: logs the name of the interface element under each press on `scene`, and dies with it.
class HitLog : public QObject {
public:
    explicit HitLog(QQuickItem* scene);
};
