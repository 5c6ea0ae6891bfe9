#pragma once

#include <QObject>

class QQuickWindow;

/// Brings the control that takes the keyboard's focus wholly into each view that scrolls around it, as a
/// strip of tiles that runs past the window's edge: what a finger reaches by sliding, the keys reach on view.
class FocusInView : public QObject {
    Q_OBJECT

public:
    static void Attach(QQuickWindow* window);

private:
    explicit FocusInView(QQuickWindow* window);
    void Reveal();

    QQuickWindow* window;
};
