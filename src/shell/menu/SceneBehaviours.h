#pragma once

#include "platform/scene/SceneObject.h"

/// Keeps what it holds out of view for its first 20 seconds.
class DelayedButtonHandler : public SceneObject {
    Q_OBJECT
    QML_ELEMENT

public:
    void deleteMe() { SetActive(true); }

protected:
    void Awake() override;
};

/// Holds a control meant for signed-in users only.
class UserActivationButton : public SceneObject {
    Q_OBJECT
    QML_ELEMENT

public:
    Q_INVOKABLE void ShowButton();
};
