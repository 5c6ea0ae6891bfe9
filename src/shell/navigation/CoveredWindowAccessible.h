#pragma once

#include <QAccessibleObject>

class QQuickItem;
class QQuickWindow;

/// A window as assistive technology reads it: every accessible item on view, but nothing that an open layer
/// covers (`LayerStack`). Qt's own reading of a window knows no layers.
class CoveredWindowAccessible : public QAccessibleObject {
public:
    /// Reads every Qt Quick window of the app this way from now on.
    static void Install();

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
    QList<QQuickItem*> Children() const;
};
