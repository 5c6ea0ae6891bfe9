#pragma once

#include <QQuickItem>

class ListContainer;

/// Keeps the children of `target` from being drawn while they are outside the window, so that a long list
/// costs a frame no more than a short one. They stay visible to code and keep their places. It takes over
/// their `opacity`. With a `list`, whose rows `target` holds, it tells the list where the view is at each
/// frame, so that the list builds the rows coming near and gives back the far ones; it then looks at the
/// built rows only, and draws each near the view from a picture of itself (its `layer`) unless its `live`
/// is true.
class Culler : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* target MEMBER target REQUIRED)
    Q_PROPERTY(ListContainer* list MEMBER list)

protected:
    void itemChange(ItemChange change, const ItemChangeData& value) override;

private:
    void Cull();

    QQuickItem* target = nullptr;
    ListContainer* list = nullptr;
    QMetaObject::Connection eachFrame;
    /// Whether the list was shown at the last frame.
    bool shown = false;
};
