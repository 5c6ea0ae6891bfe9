#pragma once

#include <QtQml/qqmlregistration.h>

#include "platform/scene/Input.h"

/// Whether the player's last press was a key's: the focus ring is drawn for the keyboard's user alone, as a
/// control that a tap opened takes the focus too.
class KeyboardUse : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool inUse READ InUse NOTIFY inUseChanged)

public:
    KeyboardUse() { connect(&Input::Get(), &Input::keyboardInUseChanged, this, &KeyboardUse::inUseChanged); }

    bool InUse() const { return Input::Get().IsKeyboardInUse(); }

signals:
    void inUseChanged();
};
