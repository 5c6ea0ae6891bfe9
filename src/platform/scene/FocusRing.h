#pragma once

#include <QPointer>
#include <QQuickItem>

/// The window's one focus ring: it follows the keyboard's focus onto each control that shows it
/// (`Graphic::focusRing`), as a child drawn over the control, and is hidden while the focus is elsewhere.
/// One ring for the window, rather than one in every control, keeps the controls as light to build as they
/// were before anyone pressed a key. Its look is `FocusRing.qml`.
class FocusRing : public QQuickItem {
    Q_OBJECT
    QML_NAMED_ELEMENT(FocusRingBase)
    /// How far outside the control's edges it is drawn.
    Q_PROPERTY(double outset READ Outset NOTIFY outsetChanged)

public:
    explicit FocusRing(QQuickItem* parent = nullptr) : QQuickItem(parent) { setVisible(false); }

    double Outset() const { return outset; }

signals:
    void outsetChanged();

protected:
    void itemChange(ItemChange change, const ItemChangeData& data) override;

private:
    void Follow();

    /// The window it serves, kept while it is between controls.
    QPointer<QQuickWindow> window;
    double outset = 0;
};
