#pragma once

#include <QPointer>
#include <QQuickWindow>

#include "app/App.h"
#include "platform/scene/SceneObject.h"

/// Uses the app as a person would: real pointer and key events, on what can be seen and reached.
///
/// A path names visible items, each somewhere below the one before: "HomePartnerPanel/bananas". A piece
/// matches an object name, the handler of a control, or the text of a button. Whatever cannot be done throws.
class Driver {
public:
    QQuickWindow* Window() const { return app->Window(); }

    /// The visible matches, in layout order.
    std::vector<QQuickItem*> FindAll(const QString& path) const;
    bool IsVisible(const QString& path) const { return !FindAll(path).empty(); }
    template <class T = SceneObject>
    T* Find(const QString& path) const {
        for (QQuickItem* item : FindAll(path))
            if (auto* found = qobject_cast<T*>(item)) return found;
        throw Failure("Nothing of the right kind is visible at " + path);
    }
    /// The text of a label, button or input, tags included.
    QString Text(const QString& path) const;
    /// Whether any visible label shows a text that contains this one.
    bool Shows(const QString& text) const;

    /// Taps the first match that a finger can reach, scrolling to it if need be.
    void Tap(const QString& path);
    void Tap(QQuickItem* item);
    void TapAt(QPoint point);
    /// Where the last tap landed, and what it landed on.
    QPoint LastTap() const { return lastTap; }
    QQuickItem* LastTapped() const { return lastTapped; }
    int Taps() const { return taps; }
    /// Replaces the text of an input.
    void Type(const QString& path, const QString& text);
    void Press(Qt::Key key);
    /// Drags in that many steps, running `betweenSteps` after each.
    void Swipe(QPoint from, QPoint to, int steps = 10, const Action& betweenSteps = {});
    void ScrollToEnd(const QString& pathInList);
    /// Drags a list down from its top, far enough to refresh it.
    void Pull(const QString& pathInList);

    /// The focus after one round of Tab presses from the focus of now: each stop once, in Tab order.
    std::vector<QQuickItem*> TabRound();
    /// What a finger reaches on the window: each control on view that a tap would use, each choice of a group
    /// (the chosen one too) and each field, whose middle is not covered by something else.
    std::vector<QQuickItem*> TapTargets() const;
    /// The tap targets that a round of Tab never reaches: the focus lands neither on one nor within it. A
    /// choice of a group counts as reached with its group, whose arrows reach it.
    QStringList UnreachedByTab();
    /// The controls of the dialogs under `path` that are not drawn whole: cut by the window's edge or by what
    /// they scroll in, or lying under the top bar or a notification banner.
    QStringList CutControls(const QString& path) const;

    /// What a press at that point would land on.
    QQuickItem* ItemAt(QPointF point) const;
    /// Runs the event loop, in real time, until the condition holds. On the tests' clock the layouts'
    /// animations move a frame a turn, and nothing else of the app's time.
    void WaitFor(const std::function<bool()>& condition, const QString& what = "a condition");
    void WaitForVisible(const QString& path);
    /// Lets the layouts catch up, by drawing a frame.
    void Draw();

protected:
    std::unique_ptr<App> app;
    Seconds patience = 10s;

private:
    bool Reach(QQuickItem* item);

    QPoint lastTap;
    QPointer<QQuickItem> lastTapped;
    int taps = 0;
};
