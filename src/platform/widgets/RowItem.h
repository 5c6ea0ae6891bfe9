#pragma once

#include <QPointer>

#include "platform/widgets/Graphic.h"

/// A row of a `ListContainer`. Its look is `ListRow.qml`, the base of every row, which tells the rules that a
/// row keeps so that its list may hold only the rows near its view. The list checks them, and warns about a
/// row that breaks one.
///
/// A row is one item of its list for a screen reader, heard as `heardName`, and a stop for the keyboard; its
/// texts are heard in it, not apart (`Label::told`).
class RowItem : public Graphic {
    Q_OBJECT
    QML_ELEMENT
    /// True while the row plays, or holds a clip that was opened: it is drawn as it is, not from a picture of
    /// itself.
    Q_PROPERTY(bool live MEMBER live NOTIFY liveChanged)
    /// The card or tile that the row is made of, when it is used outside lists too; it fills the row.
    Q_PROPERTY(SceneObject* body READ Body WRITE SetBody NOTIFY bodyChanged)

    /// What a screen reader hears of the row, as its record says it, with its place where known and its
    /// figures in words; without it, the texts drawn on it in reading order.
    Q_PROPERTY(QString heard MEMBER heard)

public:
    explicit RowItem(QQuickItem* parent = nullptr) : Graphic(parent) { setActiveFocusOnTab(true); }

    /// The row that `item` lies in, or is.
    static RowItem* Around(const QQuickItem* item);
    QString HeardName() const;
    /// Tells the row that `built` is (its template's object) by these parts, in the order they are read; the
    /// empty ones are left out.
    static void Tell(const QQuickItem* built, QStringList parts);

    bool IsLive() const { return live; }
    SceneObject* Body() const { return body; }
    void SetBody(SceneObject* value) {
        if (std::exchange(body, value) != value) emit bodyChanged();
    }

    /// What a template builds for a record to fill: the body of a row, or the template's own object
    /// elsewhere.
    template <class T>
    static T* Filled(SceneObject* built) {
        const auto* row = qobject_cast<RowItem*>(built);
        if (auto* found = qobject_cast<T*>(row && row->Body() ? row->Body() : built)) return found;
        throw Failure(QStringLiteral("A template builds no %1").arg(T::staticMetaObject.className()));
    }

    /// Hides the item from the renderer while it is far from the view, or shows it again; only the list does.
    static void Cull(QQuickItem* item, bool culled);
    /// Warns when the row draws outside its bounds, which its picture of itself cannot hold.
    void CheckBounds();
    /// Warns, as the row is given back, when it holds an open clip that would lose its place.
    void CheckClips();

signals:
    void liveChanged();
    void bodyChanged();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void itemChange(ItemChange change, const ItemChangeData& value) override;

private:
    void Warn(const char* rule);

    QPointer<SceneObject> body;
    QString heard;
    bool live = false, culling = false;
    /// Each broken rule is told once.
    QStringList told;
};
