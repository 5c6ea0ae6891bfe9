#pragma once

#include "platform/widgets/Button.h"

/// A box that a tap ticks and unticks. Below a `ToggleGroup`, a tap chooses it among the others.
class Toggle : public Button {
    Q_OBJECT
    QML_NAMED_ELEMENT(ToggleBase)
    Q_PROPERTY(bool isOn READ IsOn WRITE SetOn NOTIFY isOnChanged)

public:
    bool IsOn() const { return on; }
    void SetOn(bool value);
    void Click() override;

signals:
    void isOnChanged();

private:
    bool on = false;
};

/// Keeps at most one of the toggles below it on.
class ToggleGroup : public SceneObject {
    Q_OBJECT
    QML_ELEMENT

public:
    QList<Toggle*> Toggles() const { return findChildren<Toggle*>(); }
    /// None when every toggle is off.
    Toggle* ActiveToggle() const;
};
