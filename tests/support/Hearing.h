#pragma once

#include <QAccessible>
#include <QQuickWindow>

/// The places on view where a screen reader hears a caption twice: a label inside a control or an alert, or
/// read right before or after a control, that says its name or description again. Each as "control ← label".
QStringList RepeatedCaptions(QQuickWindow* window);

/// The controls and layers (dialogs, alerts, panes) on view that a screen reader announces with no name, each
/// by its role and place.
QStringList UnnamedControls(QQuickWindow* window);

/// The notifications on view, which a screen reader says as they come: each by its name.
QStringList NotificationsOnView(QQuickWindow* window);
