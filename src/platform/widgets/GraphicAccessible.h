#pragma once

#include <QAccessibleInterface>
#include <QPointer>

class QQuickItem;

/// A control as assistive technology reads it: as Qt Quick reads it, and busy while it is `waiting`, which
/// Qt 6.4's `Accessible` properties cannot say. A list's field, which keeps the keys while its list is open,
/// is not told focused meanwhile: its highlighted choice is.
class GraphicAccessible : public QAccessibleInterface {
public:
    /// Reads every control this way from now on.
    static void Install();

    GraphicAccessible(QQuickItem* control, QAccessibleInterface* quick);
    ~GraphicAccessible() override;

    bool isValid() const override;
    QObject* object() const override;
    QWindow* window() const override;
    QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(
        QAccessible::Relation match) const override;
    QAccessibleInterface* focusChild() const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int index) const override;
    int childCount() const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QString text(QAccessible::Text type) const override;
    void setText(QAccessible::Text type, const QString& text) override;
    QRect rect() const override;
    QAccessible::Role role() const override;
    QAccessible::State state() const override;
    QColor foregroundColor() const override;
    QColor backgroundColor() const override;
    void* interface_cast(QAccessible::InterfaceType type) override;

private:
    /// This in place of Qt Quick's reading, which nobody else meets.
    QAccessibleInterface* Ours(QAccessibleInterface* found) const;

    QPointer<QQuickItem> control;
    /// Qt Quick's own reading of the control, which answers all but its state's `busy`.
    QAccessibleInterface* quick;
};
