/*
 * Turns mouse presses, keys and a reader's actions into one `Click`, which raises the signal, then
 * runs the layout's handler, then the click action. A tap counts only if the control is allowed,
 * has no open wait and has something to react with. The methods that change these conditions take
 * the old answers first, then signal those that differ. While a click runs, a pointer shared by
 * all controls names the one being handled.
 */
#include "platform/widgets/Graphic.h"

#include <QAccessible>
#include <QGuiApplication>
#include <QPointer>
#include <QScopeGuard>
#include <QStyleHints>

#include "platform/loop/Log.h"
#include "platform/scene/FocusHandoff.h"
#include "platform/widgets/GraphicAccessible.h"

Graphic::Graphic(QQuickItem* parent) : SceneObject(parent) {
    setAcceptedMouseButtons(Qt::LeftButton);
    GraphicAccessible::Install();
}

void Graphic::SetColor(const QColor& color) {
    if (std::exchange(painted, color) != color) emit colorChanged();
}

void Graphic::SetLayoutColor(const QColor& color) {
    if (std::exchange(layoutColor, color) != color) emit colorChanged();
}

namespace {
QPointer<Graphic> tapped;
}

void Graphic::SetInteractable(bool value) {
    if (interactable == value) return;
    const bool was = IsInteractable(), took = TakesTaps();
    // Called while the control still takes taps, before the flag drops.
    if (!value) FocusHandoff::Leaving(this);
    interactable = value;
    Tell(was, took);
}

void Graphic::OnClick(Action onClick) {
    const bool took = TakesTaps();
    // Only when the action was the last reason to take taps; a handler or `tappable` keeps the
    // control in use without it.
    if (took && !onClick && !tappable && handler.isEmpty()) FocusHandoff::Leaving(this);
    action = std::move(onClick);
    if (took != TakesTaps()) emit takesTapsChanged();
}

Graphic* Graphic::Tapped() {
    return tapped;
}

// A control that waits keeps the focus: it is still there, and takes taps again once its reply has come.
std::shared_ptr<void> Graphic::Wait() {
    const bool was = IsInteractable(), took = TakesTaps();
    // Overlapping waits are counted, and the delay runs from the first: a second one neither
    // restarts it nor unlocks the control when it ends alone.
    if (waits++ == 0)
        showWait = Loop::Get().AfterRealTime(this, WaitShownAfter, [this] { SetWaiting(true); });
    Tell(was, took);
    // The handle points to nothing; only its deleter matters, which runs when the last copy goes.
    // The handle may outlive the control, hence the `QPointer`.
    return {nullptr, [self = QPointer(this)](void*) {
                if (!self) return;
                const bool was = self->IsInteractable(), took = self->TakesTaps();
                if (--self->waits == 0) {
                    self->showWait.Cancel();
                    self->SetWaiting(false);
                }
                self->Tell(was, took);
            }};
}

void Graphic::SetWaiting(bool value) {
    if (std::exchange(waiting, value) == value) return;
    emit waitingChanged();
    QAccessible::State busy;
    busy.busy = true;
    QAccessibleStateChangeEvent told(this, busy);
    QAccessible::updateAccessibility(&told);
}

void Graphic::Tell(bool was, bool took) {
    if (was != IsInteractable()) emit interactableChanged();
    if (took != TakesTaps()) emit takesTapsChanged();
}

void Graphic::SetPressed(bool value) {
    if (std::exchange(pressed, value) != value) emit pressedChanged();
}

void Graphic::Click() {
    if (!IsInteractable()) return;
    const Action current = action;  // It may replace itself.
    // A click may set off another inside it; the guard then puts the outer control back, or null
    // if that one was destroyed meanwhile.
    const QPointer<Graphic> outer = std::exchange(tapped, this);
    const auto restore = qScopeGuard([&] { tapped = outer; });
    emit clicked();
    invoke(handler, argument);
    if (current) Guard(current);
}

void Graphic::componentComplete() {
    SceneObject::componentComplete();
    CheckHandler(handler);
}

void Graphic::mousePressEvent(QMouseEvent* event) {
    event->setAccepted(TakesTaps());
    if (!TakesTaps()) return;
    pressedAt = event->scenePosition();
    dragged = false;
    if (triggersOnPress)
        Click();
    else
        SetPressed(true);
}

void Graphic::mouseMoveEvent(QMouseEvent* event) {
    if (triggersOnPress) return;
    // A drag is no tap, even one that comes back to where it began.
    const double travel = (event->scenePosition() - pressedAt).manhattanLength();
    // Once set, it stays until the next press: with a start distance of 10, moving 12 away and
    // back to 2 is still a drag.
    dragged = dragged || travel >= QGuiApplication::styleHints()->startDragDistance();
    SetPressed(!dragged && contains(event->position()));
}

void Graphic::mouseReleaseEvent(QMouseEvent*) {
    // Read before the press is cleared. A control that triggers on press never sets `pressed`
    // here, so its release does not click twice.
    const bool tapped = pressed && isVisible();
    SetPressed(false);
    if (tapped) Click();
}

void Graphic::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    const bool activates = key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space;
    event->setAccepted(activates && TakesTaps() && hasActiveFocus() && isVisible());
    if (event->isAccepted()) Click();
}
