/*
 * Watches a window's events without taking them and turns them into pointer and key state. Attach
 * comes first: it puts one filter on the window for the pointer and held keys, and another on the
 * application to notice key presses earlier. Key and pointer presses switch keyboardInUse between
 * them, and the pointer is kept in window units and converted to the canvas when read.
 */
#include "platform/scene/Input.h"

#include <QGuiApplication>
#include <QQuickWindow>

namespace {

/// Tells whenever a key goes down in the window, whatever then takes it.
class KeyNoticer : public QObject {
public:
    KeyNoticer(const QQuickWindow* window, std::function<void()> noticed)
        : window(window), noticed(std::move(noticed)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // An application filter meets the same press at each object it is sent to; testing for the
        // window counts it there alone.
        if (event->type() == QEvent::KeyPress && watched == window) noticed();
        return false;
    }

private:
    QPointer<const QQuickWindow> window;
    std::function<void()> noticed;
};

}  // namespace

Input& Input::Get() {
    static Input* const input = new Input;
    return *input;
}

void Input::Attach(QQuickWindow* newWindow) {
    window = newWindow;
    pointerDown = false;
    window->installEventFilter(this);
    keyNoticer = std::make_unique<KeyNoticer>(window, [this] { SetKeyboardInUse(true); });
    QGuiApplication::instance()->installEventFilter(keyNoticer.get());
}

double Input::Scale() const {
    // A window 540 wide gives 2, so with a height of 1080 the window point (100, 100) is canvas
    // point (200, 1960).
    return window && window->width() > 0 ? CanvasWidth / window->width() : 1;
}

QVector2D Input::Axes() const {
    const auto axis = [this](Qt::Key less, Qt::Key more) {
        // Opposite keys held together cancel out: 1 - 1 = 0.
        return heldKeys.contains(more) - heldKeys.contains(less);
    };
    return QVector2D(axis(Qt::Key_Left, Qt::Key_Right), axis(Qt::Key_Down, Qt::Key_Up));
}

QSizeF Input::CanvasSize() const {
    return {CanvasWidth, window ? window->height() * Scale() : 0};
}

QPointF Input::ToCanvas(QPointF windowPoint) const {
    return {windowPoint.x() * Scale(), CanvasSize().height() - windowPoint.y() * Scale()};
}

QPointF Input::ToWindow(QPointF canvasPoint) const {
    return QPointF(canvasPoint.x(), CanvasSize().height() - canvasPoint.y()) / Scale();
}

void Input::SetKeyboardInUse(bool value) {
    if (std::exchange(keyboardInUse, value) != value) emit keyboardInUseChanged();
}

bool Input::eventFilter(QObject*, QEvent* event) {
    const auto follow = [&](bool down, const Event<QPointF>& raised) {
        if (down) SetKeyboardInUse(false);
        const auto* pointerEvent = static_cast<QPointerEvent*>(event);
        // An event without points leaves the last known position to be raised.
        if (pointerEvent->pointCount() > 0) pointer = pointerEvent->points().first().position();
        pointerDown = down;
        raised.Raise(PointerPosition());
    };
    const auto isPrimary = [&] { return static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton; };

    switch (event->type()) {
        // Releases go elsewhere once the focus is lost, and a key would otherwise stay held.
        case QEvent::FocusOut: heldKeys.clear(); break;
        case QEvent::KeyRelease: heldKeys.remove(static_cast<QKeyEvent*>(event)->key()); break;
        case QEvent::KeyPress:
            heldKeys.insert(static_cast<QKeyEvent*>(event)->key());
            if (const auto* key = static_cast<QKeyEvent*>(event); !key->isAutoRepeat())
                OnKeyDown.Raise(key->key());
            break;
        case QEvent::MouseButtonPress:
            // A mouse press while the pointer is already down is dropped, so it raises no second
            // OnPointerDown.
            if (isPrimary() && !pointerDown) follow(true, OnPointerDown);
            break;
        case QEvent::MouseButtonRelease:
            if (isPrimary() && pointerDown) follow(false, OnPointerUp);
            break;
        case QEvent::TouchBegin: follow(true, OnPointerDown); break;
        case QEvent::TouchEnd:
        case QEvent::TouchCancel: follow(false, OnPointerUp); break;
        case QEvent::MouseMove:
        // The state is passed on unchanged, so hovering leaves keyboardInUse alone while a drag
        // clears it.
        case QEvent::TouchUpdate: follow(pointerDown, OnPointerMove); break;
        default: break;
    }
    return false;
}
