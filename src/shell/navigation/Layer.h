#pragma once

#include <QtQml/qqmlregistration.h>
#include <QPointer>
#include <QQuickItem>

class QQuickWindow;

/// Makes an item a layer over the rest of its window while `open` holds and the item is on view: a modal,
/// a menu, a drawer, an open list, a notice. While a layer is on top:
///  - Tab and Shift+Tab go round its own controls, and no other key reaches what it covers;
///  - a screen reader reads nothing of what is drawn beneath it;
///  - it has the focus from its opening, and gives it back to the control that opened it at its closing.
class Layer : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Layer is an attached property.")
    QML_ATTACHED(Layer)
    Q_PROPERTY(bool open MEMBER open WRITE SetOpen NOTIFY openChanged)
    /// The control that takes the keys while the layer is open, when it is not in the layer (a list's field).
    Q_PROPERTY(QQuickItem* keysTo MEMBER keysTo)
    /// Escape raises `escaped` and goes no further, instead of reaching the app.
    Q_PROPERTY(bool closesOnEscape MEMBER closesOnEscape)
    /// A notice that the player must answer: announced when it shows.
    Q_PROPERTY(bool alert MEMBER alert)

public:
    explicit Layer(QObject* attachee);
    static Layer* qmlAttachedProperties(QObject* object) { return new Layer(object); }

    QQuickItem* Item() const { return item; }
    QQuickItem* KeysTo() const { return keysTo; }
    bool ClosesOnEscape() const { return closesOnEscape; }
    /// Open, and on view.
    bool IsShown() const { return shown; }

signals:
    void openChanged();
    void escaped();

private:
    void SetOpen(bool value);
    void Update();

    QQuickItem* item;
    QPointer<QQuickItem> keysTo;
    QPointer<QQuickWindow> window;
    bool open = false, shown = false, closesOnEscape = false, alert = false;
};

/// The layers open in one window, the highest drawn on top, and what each was opened from.
class LayerStack : public QObject {
    Q_OBJECT

public:
    /// Watches the window's keys. Once before the window's first layer, after the other key watchers.
    static void Attach(QQuickWindow* window);
    /// The stack of that window, if it has one.
    static LayerStack* Of(const QQuickWindow* window);

    /// The layer drawn on top, or none.
    Layer* Top() const;
    /// Whether a layer covers `item`: drawn beneath the top layer, not inside it.
    bool IsCovered(const QQuickItem* item) const;

    void Opened(Layer* layer);
    void Closed(Layer* layer);
    /// Forgets a layer whose item is being destroyed.
    void Drop(Layer* layer);
    /// The screen on view, where the focus goes when the last layer closes and leaves it on no control.
    void SetScreen(QQuickItem* current);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Open {
        QPointer<Layer> layer;
        QPointer<QQuickItem> opener;
    };

    explicit LayerStack(QQuickWindow* window);
    /// Whether the keyboard is where the top layer wants it.
    bool HoldsKeys(const Layer& top, const QQuickItem* focused) const;
    void FocusInto(Layer& layer);
    void Forget();

    QQuickWindow* window;
    QPointer<QQuickItem> screen;
    std::vector<Open> layers;
};
