#pragma once

#include <QColor>

#include "platform/loop/Loop.h"
#include "platform/scene/SceneObject.h"

/// A scene object with a colour, which reacts to taps once it has a handler or a click action.
class Graphic : public SceneObject {
    Q_OBJECT
    QML_ELEMENT
    /// The layout writes its own colour here and reads the one in force.
    Q_PROPERTY(QColor color READ Color WRITE SetLayoutColor NOTIFY colorChanged)
    /// The `Q_INVOKABLE` of an ancestor (the screen, then the interface root) that a tap runs.
    Q_PROPERTY(QString handler MEMBER handler NOTIFY takesTapsChanged)
    Q_PROPERTY(QVariant argument MEMBER argument)
    /// Takes taps even without a handler, so that they reach `clicked` and nothing underneath.
    Q_PROPERTY(bool tappable MEMBER tappable NOTIFY takesTapsChanged)
    /// Reacts when the pointer goes down instead of when it comes up.
    Q_PROPERTY(bool triggersOnPress MEMBER triggersOnPress)
    Q_PROPERTY(bool interactable READ IsInteractable WRITE SetInteractable NOTIFY interactableChanged)
    Q_PROPERTY(bool pressed READ IsPressed NOTIFY pressedChanged)
    /// A request that it sent has waited long enough that the control shows a wait in place of its caption.
    Q_PROPERTY(bool waiting READ IsWaiting NOTIFY waitingChanged)
    /// Whether a tap would do anything: the keyboard then reaches it too.
    Q_PROPERTY(bool takesTaps READ TakesTaps NOTIFY takesTapsChanged)
    /// Whether the window's focus ring is drawn round it while it holds the keyboard's focus, that far
    /// outside its edges.
    Q_PROPERTY(bool focusRing MEMBER focusRing)
    Q_PROPERTY(double focusRingOutset MEMBER focusRingOutset)

public:
    explicit Graphic(QQuickItem* parent = nullptr);

    QColor Color() const { return painted.isValid() ? painted : layoutColor; }
    /// An invalid colour brings the layout's own back.
    void SetColor(const QColor& color);

    /// Whether the control takes taps: the screen allows them, and no request that it sent still waits.
    bool IsInteractable() const { return interactable && waits == 0; }
    void SetInteractable(bool value);
    bool IsPressed() const { return pressed; }
    bool IsWaiting() const { return waiting; }
    /// Whether a tap would do anything.
    bool TakesTaps() const { return IsInteractable() && (tappable || action || !handler.isEmpty()); }

    bool ShowsFocusRing() const { return focusRing; }
    double FocusRingOutset() const { return focusRingOutset; }

    /// The control whose tap is being handled, if any.
    static Graphic* Tapped();
    /// Locks the control until the last copy of the handle is gone, whatever the screen allows meanwhile: it
    /// takes no tap, and looks and reads as a control that cannot be tapped. After `WaitShownAfter` it is
    /// `waiting`, and heard busy.
    std::shared_ptr<void> Wait();
    /// Shorter waits only dim it, so that a quick answer does not flicker.
    static constexpr Seconds WaitShownAfter = 1s;

    /// Sets the one click action, in place of any earlier one; an empty action removes it.
    void OnClick(Action onClick);
    /// What a tap does, and Enter or Space on the focused object.
    Q_INVOKABLE virtual void Click();
    /// What a screen reader's user does in place of a tap: Qt's accessibility looks these two up by name.
    Q_INVOKABLE void accessiblePressAction() { TapForReader(); }
    Q_INVOKABLE void accessibleToggleAction() { TapForReader(); }

signals:
    void colorChanged();
    void interactableChanged();
    void pressedChanged();
    void waitingChanged();
    void takesTapsChanged();
    void clicked();

protected:
    void componentComplete() override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseUngrabEvent() override { SetPressed(false); }
    void keyPressEvent(QKeyEvent* event) override;

    bool tappable = false;

private:
    void SetLayoutColor(const QColor& color);
    /// Says what changed since the control was interactable as `was` and took taps as `took`.
    void Tell(bool was, bool took);
    void TapForReader() {
        if (TakesTaps()) Click();
    }
    void SetPressed(bool value);
    void SetWaiting(bool value);

    QColor layoutColor = Qt::white, painted;
    bool focusRing = false;
    double focusRingOutset = 0;
    /// Where the pointer went down; once it has gone farther than a tremble, the press is a drag.
    QPointF pressedAt;
    bool dragged = false;
    QString handler;
    QVariant argument;
    Action action;
    bool triggersOnPress = false, interactable = true, pressed = false;
    bool waiting = false;
    int waits = 0;
    Timer showWait;
};
