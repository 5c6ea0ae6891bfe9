#pragma once

#include <memory>

#include <QPointF>
#include <QPointer>
#include <QSet>
#include <QVector2D>

#include "platform/loop/Event.h"

class QQuickWindow;

/// The primary pointer (mouse or first finger) and the keys, as the whole window sees them.
/// Positions are in screen pixels: a canvas 1080 wide with y upward, whatever the window's size.
class Input : public QObject {
    Q_OBJECT

public:
    static constexpr double CanvasWidth = 1080;

    static Input& Get();
    void Attach(QQuickWindow* window);

    QPointF PointerPosition() const { return ToCanvas(pointer); }

    /// The horizontal and vertical axes, each -1, 0 or 1, from the arrow keys that are held.
    QVector2D Axes() const;
    /// Whether the player's last press was a key's rather than the pointer's.
    bool IsKeyboardInUse() const { return keyboardInUse; }

    QSizeF CanvasSize() const;
    QPointF ToCanvas(QPointF windowPoint) const;
    QPointF ToWindow(QPointF canvasPoint) const;

    Event<QPointF> OnPointerDown, OnPointerMove, OnPointerUp;
    /// A `Qt::Key` went down; held keys do not repeat.
    Event<int> OnKeyDown;

signals:
    void keyboardInUseChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    double Scale() const;
    void SetKeyboardInUse(bool value);

    QPointer<QQuickWindow> window;
    /// Sees the window's keys before anything that takes them, as an open layer takes Tab.
    std::unique_ptr<QObject> keyNoticer;
    QPointF pointer;
    bool pointerDown = false, keyboardInUse = false;
    QSet<int> heldKeys;
};
