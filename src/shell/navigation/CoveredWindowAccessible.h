#pragma once

#include <QAccessibleObject>
#include <QPointer>

class Layer;
class QQuickItem;
class QQuickWindow;

/// Says when what the window's accessible children were read from changes.
class TreeWatch : public QObject {
    Q_OBJECT

public:
    explicit TreeWatch(std::function<void()> changed) : changed(std::move(changed)) {}

    /// From now on, says nothing: what it watched is no longer read.
    void Silence() { silent = true; }

public slots:
    void Changed() {
        if (!silent) changed();
    }

private:
    std::function<void()> changed;
    bool silent = false;
};

/// A window as assistive technology reads it: every accessible item on view, but nothing that an open layer
/// covers (`LayerStack`). Qt's own reading of a window knows no layers. What a layer covers is held in nodes
/// that are not on view, one for each branch of items drawn beneath it, so that every item is found where its
/// parent says.
///
/// A reader asks for the window's children over and over as it walks the tree, so they are kept, and read
/// again only once a layer has opened or closed, or the items they were found among have changed.
class CoveredWindowAccessible : public QAccessibleObject {
public:
    /// Reads every Qt Quick window of the app this way from now on.
    static void Install();
    /// The window's layers changed: its children are read again when next asked for.
    static void Reread(QQuickWindow* window);

    explicit CoveredWindowAccessible(QQuickWindow* window);

    QWindow* window() const override;
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int index) const override;
    int childCount() const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QAccessibleInterface* focusChild() const override;
    QString text(QAccessible::Text type) const override;
    QRect rect() const override;
    QAccessible::Role role() const override;
    QAccessible::State state() const override;

private:
    QQuickWindow* Window() const;
    /// The nearest accessible items below the window's root, in drawing order, less what a layer covers.
    const QList<QPointer<QQuickItem>>& Children() const;
    /// Makes each branch of the window that the top layer covers one node of the tree, which is not on view.
    void Cover(const Layer* top) const;
    void Forget() const;

    mutable std::optional<QList<QPointer<QQuickItem>>> children;
    mutable QList<QPointer<QQuickItem>> covered;
    /// Connected to what `children` was read from, for as long as it holds.
    mutable std::unique_ptr<TreeWatch> watch;
};
