#pragma once

#include <QObject>

class QQuickItem;
class QQuickWindow;

/// Makes each list one stop of the window's Tab order, as a list box is: Tab enters a list at the row last
/// focused there (or its first), goes on to that row's own controls, then leaves the list for what follows;
/// Shift+Tab goes the same way back. Within the list, the arrows, Page Up and Down and Home and End move from
/// row to row (`ListContainer`).
class ListKeys : public QObject {
    Q_OBJECT

public:
    /// Takes Tab in the window after whatever is installed before it, as an open layer that keeps Tab within.
    static void Attach(QQuickWindow* window);
    /// The Tab stop after `from` (or before it), with each list as one stop.
    static QQuickItem* Step(QQuickItem* from, bool forward);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit ListKeys(QQuickWindow* window);

    QQuickWindow* window;
};
