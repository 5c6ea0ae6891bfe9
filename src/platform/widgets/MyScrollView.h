#pragma once

#include "platform/scene/SceneObject.h"

/// A scrolling list that reports its position, whether it is being dragged, and pulls past its top.
/// Its look is `ScrollList.qml`.
class MyScrollView : public SceneObject {
    Q_OBJECT
    QML_ELEMENT
    /// Run with the position (1 at the top, 0 at the end) when the list moves.
    Q_PROPERTY(QString scrollHandler MEMBER scrollHandler NOTIFY handlersChanged)
    /// Run when the list is pulled down; it must end with `EndRefreshing`.
    Q_PROPERTY(QString refreshHandler MEMBER refreshHandler NOTIFY handlersChanged)
    Q_PROPERTY(bool dragging MEMBER dragging NOTIFY draggingChanged)
    Q_PROPERTY(bool refreshing READ IsRefreshing NOTIFY refreshingChanged)

public:
    bool Dragging() const { return dragging; }
    bool IsRefreshing() const { return refreshing; }

    void EndRefreshing() {
        if (std::exchange(refreshing, false)) emit refreshingChanged();
    }
    void ScrollToTop() { emit topRequested(); }

    /// The list was let go of, far enough past its top.
    Q_INVOKABLE void pull() {
        if (refreshHandler.isEmpty() || std::exchange(refreshing, true)) return;
        emit refreshingChanged();
        invoke(refreshHandler);
    }

signals:
    void handlersChanged();
    void draggingChanged();
    void refreshingChanged();
    void topRequested();

protected:
    void Awake() override {
        CheckHandler(scrollHandler);
        CheckHandler(refreshHandler);
    }

private:
    QString scrollHandler, refreshHandler;
    bool dragging = false, refreshing = false;
};
