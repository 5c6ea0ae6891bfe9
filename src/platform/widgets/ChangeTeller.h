#pragma once

#include <QPointer>
#include <QQuickItem>

#include "platform/loop/Loop.h"

class Button;

/// Tells a screen reader what the player's last press changed, as it changes: what the button pressed names
/// in its `tells` (the count or the picture beside it), or else its own name and description (a verdict
/// written on it). The new text comes on view as a notification inside the button, once each time it
/// changes, until another button is pressed or this one goes. Qt 6.4 sends a changed name or description
/// without its text, which readers cannot say.
class ChangeTeller : public QObject {
    Q_OBJECT

public:
    /// Before a press of `button` is handled: what it says now is not told again.
    static void Pressing(Button* button);

    /// How long the notification stays on view once told.
    static constexpr Seconds ShownFor = 2s;

private:
    explicit ChangeTeller(Button* button);
    /// What the button says now of what it changes.
    QString Said() const;
    /// Once the changes of this turn of the loop are over.
    void Changed();
    void Check();
    void Say(const QString& text);

    QPointer<Button> button;
    QPointer<QQuickItem> watched, notice;
    QString said;
    bool checking = false;
    Timer hide;
};
