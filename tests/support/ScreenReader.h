#pragma once

#include "platform/json/Json.h"
#include "platform/loop/Loop.h"
#include "support/Processes.h"

/// The real app in a process of its own, read and driven as a screen reader does: over the accessibility
/// bus of a session bus of its own (`atspi.py` does the reading and the typing).
///
/// A node of the tree is {"role", "name", "description", "states", "showing", "focused", "selected",
/// "children"}; roles, names and states ("checkable", "checked", "pressed", "selected", "focusable") are
/// AT-SPI's.
class ScreenReader {
public:
    /// Starts the session bus and the accessibility bus.
    ScreenReader();
    ~ScreenReader();

    /// Starts the app's executable with its accessibility bridge on, and waits until its tree is on the bus.
    void StartApp();
    void StopApp();

    /// The app's whole tree.
    Json Tree() const;
    /// Presses and releases each key in turn, in the window (X key names: "Tab", "ISO_Left_Tab", "Return").
    void Keys(const QStringList& keys) const;
    /// Types the text into the control that has the focus.
    void Type(const QString& text) const;
    /// Presses Tab until the control of that name has the focus, and Down along a list's rows, which are one
    /// Tab stop, until a row holds it; throws when a round of the window does not reach it.
    void TabTo(const QString& name) const;
    /// Runs the first action of the first control on view with that name, as a reader's double tap does.
    void Press(const QString& name) const;
    /// Reads the tree until `condition` holds of it, and gives that tree; throws after a while.
    Json WaitFor(const std::function<bool(const Json&)>& condition, const QString& what) const;
    /// Reads the tree until a node of that role and name is on view, and gives that tree.
    Json WaitForOnView(const QString& role, const QString& name) const;

    /// From now on for that long, notes what comes on view, as a reader is told it.
    void Listen(Seconds duration);
    /// Once that time is over, what came on view: [{"role", "name"}], and where the focus landed:
    /// {"role", "name", "focus": true}.
    Json Told();

    /// Keeps the first control on view with that name, as a reader keeps what it has met.
    void Hold(const QString& name);
    /// Walks up from the control held, as a reader told of an event on it does:
    /// {"parent": {"role", "name"}, "index", "there"}, "there" saying whether the parent's child at that
    /// index is the control.
    Json WalkUp();

    /// The nodes on view, in reading order, each with the chain of nodes above it.
    struct Heard {
        Json node;
        std::vector<Json> above;
    };
    static std::vector<Heard> OnView(const Json& tree);
    /// The first node on view with that role and name, if any.
    static std::optional<Json> Find(const Json& tree, const QString& role, const QString& name);
    /// The node on view that has the focus, if any, with what lies above it.
    static std::optional<Heard> Focused(const Json& tree);
    /// What is on view, as roles and names, for a failure's message.
    static QString Describe(const Json& tree);

private:
    QString Run(const QStringList& arguments) const;

    ChildProcess bus, launcher, app, listener, holder;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
};
