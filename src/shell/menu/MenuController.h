/*
 * Keeps a flag in step with the menu's active state, for QML to slide by. Deactivating the menu in
 * any way comes back through `activeChanged`, which sets the flag again.
 */
#pragma once

#include "platform/scene/SceneObject.h"

/// The side menu's sliding out: `Close` starts it, and the menu is deactivated at its end.
class MenuController : public SceneObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool closed MEMBER closed NOTIFY closedChanged)
    Q_PROPERTY(int slideMilliseconds MEMBER slideMilliseconds REQUIRED)

public:
    Q_INVOKABLE void Close() {
        // A second call during the slide, or on a closed menu, starts no second timer.
        if (std::exchange(closed, true)) return;
        emit closedChanged();
        After(std::chrono::milliseconds(slideMilliseconds), [this] { OnEnd(); });
    }
    void OnEnd() { SetActive(false); }

signals:
    void closedChanged();

protected:
    void Awake() override {
        connect(this, &SceneObject::activeChanged, this, [this] {
            StopAllRoutines();
            closed = !IsActive();
            emit closedChanged();
        });
    }

private:
    bool closed = true;
    int slideMilliseconds = 0;
};
