#pragma once

#include <QQuickItem>

/// Where the keyboard's focus goes inside one part of the window: a layer, a screen.
namespace Focus {

/// Whether `item` is `scope` or lies below it.
bool IsInside(const QQuickItem* item, const QQuickItem* scope);
/// Visible, enabled and inside the window: a control the keyboard can be on.
bool IsReachable(const QQuickItem* item);
/// The control that Tab (or Shift+Tab, when not `forward`) reaches next from `from` without leaving `scope`,
/// round and round; from outside `scope`, its first (or last) one. None when `scope` holds no control.
QQuickItem* Next(QQuickItem* scope, QQuickItem* from, bool forward = true);
/// The control a reader should be on first in `scope`: its first field when it holds a form, else its first
/// control.
QQuickItem* First(QQuickItem* scope);
/// Puts the focus on `First(scope)`, as Tab would; false when there is none.
bool OnFirst(QQuickItem* scope);

}  // namespace Focus
