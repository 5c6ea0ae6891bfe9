#pragma once

#include <QQuickItem>

/// Keeps the children of `target` from being drawn while they are outside the window, so that a long list
/// costs a frame no more than a short one. They stay visible to code and keep their places. It takes over
/// their `opacity`.
class Culler : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* target MEMBER target REQUIRED)

protected:
    void itemChange(ItemChange change, const ItemChangeData& value) override;

private:
    void Cull() const;

    QQuickItem* target = nullptr;
    QMetaObject::Connection eachFrame;
};
