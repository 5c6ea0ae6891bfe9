#pragma once

#include <QtQml/qqmlregistration.h>
#include <QQuickItem>

class QQuickWindow;

/// Where the keyboard's focus goes inside one part of the window: a layer, a screen, a step of either.
namespace Focus {

/// Whether `item` is `scope` or lies below it.
bool IsInside(const QQuickItem* item, const QQuickItem* scope);
/// Visible, enabled and inside the window: a control the keyboard can be on.
bool IsReachable(const QQuickItem* item);
/// Reachable, and drawn whole: within the window and within every item around it that clips.
bool IsOnView(const QQuickItem* item);
/// A Tab stop on view, where a reader hears the focus.
bool IsControlOnView(const QQuickItem* item);
/// The control that Tab (or Shift+Tab, when not `forward`) reaches next from `from` without leaving `scope`,
/// round and round; from outside `scope`, its first (or last) one. None when `scope` holds no control.
QQuickItem* Next(QQuickItem* scope, QQuickItem* from, bool forward = true);
/// Where a player begins in `scope`: the control that it names first (a form's first field), else its first
/// control on view in reading order that neither leaves, gives up nor deletes. None when it holds no such
/// one.
QQuickItem* First(QQuickItem* scope);
/// Puts the focus on `First(scope)`, as Tab would; false when there is none.
bool OnFirst(QQuickItem* scope);
/// Puts the focus where a player begins on a screen that no layer covers: its first control, else its title
/// (its first heading on view), else the screen itself, so that a screen without a control to begin with
/// leaves the focus on none, neither on the bars around it nor on its way out.
void OnScreen(QQuickItem* screen);
/// Whether the focus is on a control on view, where a reader hears it.
bool IsOnControl(const QQuickWindow* window);

}  // namespace Focus

/// What the focus makes of a control or a part of a layout, set in the layout:
///  - `first`: the control (or the field) where the focus begins in its screen, step or layer, when that
///    is not the first one in reading order, as a form's first field below a picture to choose;
///  - `leaves`: the control leaves, gives up or deletes, so the focus never begins on it;
///  - `step`: one page of several shown in turn, as a wizard's steps: when it comes on view while the
///    player is on what holds it, the focus goes to its own first control.
class FocusOrder : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("FocusOrder is an attached property.")
    QML_ATTACHED(FocusOrder)
    Q_PROPERTY(bool first MEMBER first)
    Q_PROPERTY(bool leaves MEMBER leaves)
    Q_PROPERTY(bool step MEMBER step WRITE SetStep)

public:
    explicit FocusOrder(QObject* attachee);
    static FocusOrder* qmlAttachedProperties(QObject* object) { return new FocusOrder(object); }
    /// The marks of an item, if it has any.
    static const FocusOrder* Of(const QQuickItem* item);

    bool IsFirst() const { return first; }
    bool Leaves() const { return leaves; }

private:
    void SetStep(bool value);
    void StepShown();

    QQuickItem* item;
    bool first = false, leaves = false, step = false;
};
