#pragma once

#include <QPointer>
#include <QQuickItem>

class ListContainer;
class RowItem;

/// Keeps a list's rows from being drawn while they are outside the window, so that a long list costs a frame
/// no more than a short one. The rows stay visible to code and keep their places; it takes over their
/// `opacity`. At each frame it tells the `list`, whose rows `target` holds, where the view is, so that the
/// list builds the rows coming near and gives back the far ones; it then looks at the built rows only, and
/// draws each near the view from a picture of itself (its `layer`) unless its `live` is true, and checks that
/// what the row draws lies within its bounds. A hidden list keeps only the rows on view, and no picture of
/// them.
class Culler : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* target MEMBER target REQUIRED)
    Q_PROPERTY(ListContainer* list MEMBER list REQUIRED)

protected:
    void itemChange(ItemChange change, const ItemChangeData& value) override;

private:
    void Cull();

    QQuickItem* target = nullptr;
    ListContainer* list = nullptr;
    QMetaObject::Connection eachFrame;
    /// The rows flattened at the last frame, whose bounds are checked once their layouts have run.
    std::vector<QPointer<RowItem>> flattenedLast;
    /// Whether the list was shown at the last frame.
    bool shown = false;
};
