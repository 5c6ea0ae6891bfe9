#pragma once

class QQuickItem;

/// Keeps the keyboard's focus on something when the control that holds it goes: it is hidden, destroyed, or
/// no longer takes taps. Called just before the change, it hands the focus to the nearest Tab stop after the
/// control within its parent (the next row of a list, the other button of a panel), else to the nearest one
/// before it, climbing the parents until one holds another stop. What places the focus on purpose afterwards,
/// as a newly shown screen or a closing dialog does, has the last word.
namespace FocusHandoff {

void Leaving(QQuickItem* going);
/// Puts the focus on the nearest Tab stop beside `item`, as if it went; false when there is none.
bool ToNeighbour(QQuickItem* item);
/// Whether Tab can stop at the item now.
bool IsStop(const QQuickItem* item);
/// The first Tab stop within the item, in Tab order; none when it holds none.
QQuickItem* FirstStopIn(QQuickItem* item);

}  // namespace FocusHandoff
