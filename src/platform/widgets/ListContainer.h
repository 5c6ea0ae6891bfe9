#pragma once

#include <functional>
#include <optional>
#include <typeinfo>

#include "platform/loop/Loop.h"
#include "platform/scene/SceneObject.h"

/// The parent of a list's rows, with its "LoadingDots" placeholder. Its look is `RowList.qml`.
///
/// A list may grow without end, so it holds only the rows near the view. A row added with `Add` is built at
/// once; far from the view it is destroyed, with its pictures, and a bare item of its size keeps its place.
/// When it comes near again it is built anew from its record, so whatever the player changed on a row
/// (a like, an opened text, an accepted vote) must be kept where copies of the record share it. A record
/// that then builds nothing leaves the list; a clip keeps its place there too (`VideoPlayer::KeepPlaceIn`).
/// Every row is a `RowItem`, whose rules the list checks.
///
/// It is one stop of the window's Tab order (`ListKeys`): Tab enters it at the row last focused, or its
/// first. The arrows move row by row (and cell by cell in a grid), Page Up and Down by a view, Home and End
/// to its ends, building the row they reach; the view brings it in.
class ListContainer : public SceneObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool loading READ IsLoading WRITE SetLoading NOTIFY loadingChanged)
    /// The width given to every row; 0 leaves the rows their own.
    Q_PROPERTY(double rowWidth READ RowWidth WRITE SetRowWidth)

public:
    static inline const QString Placeholder = QStringLiteral("LoadingDots");
    /// Spawns one row in the list.
    using Builder = std::function<void(ListContainer*)>;

    /// Adds the row that `record.SpawnInParent(list, details...)` spawns. Each build works on a fresh copy
    /// of the record, so the pictures that it fetches go with the row. The record is known by its `id` (or
    /// its `username`), for `RefusingRepeats`.
    template <class Record, class... Details>
    void Add(const Record& record, Details... details) {
        AddRow([record, details...](ListContainer* list) { Record(record).SpawnInParent(list, details...); },
               KeyOf(record));
    }
    /// Builds the row at once; what `build` throws leaves the list as the building left it.
    void AddRow(Builder build, const QString& key = {});
    /// Runs `add`, during which a row whose record the list already holds is not added; gives how many were
    /// not. A later page of a list thus never shows a row that an earlier one did.
    int RefusingRepeats(const std::function<void()>& add);

    /// Destroys every row and keeps the placeholder.
    void Clear();
    /// Adds the rows of a page of the list through `add`, and gives how many it refused: a later page adds
    /// them `RefusingRepeats`, a page that reads the rows shown again puts them in their place (`Refill`).
    enum class Page { First, Later, Again };
    int AddPage(Page page, const std::function<void()>& add);
    /// Puts the rows that `fill` adds in place of those of now. The keyboard's focus, when it was on a row,
    /// goes to the row at its place, on its control of the same name if it has one.
    void Refill(const std::function<void()>& fill);
    /// The rows that are built, in order.
    std::vector<SceneObject*> Rows() const {
        auto rows = Children();
        std::erase_if(rows, [](const SceneObject* row) { return row->Name() == Placeholder; });
        return rows;
    }
    /// Every row, built or waiting to be.
    int RowCount() const;
    /// Whether `item` lies in one of the last rows, where the keyboard's focus is near the list's end.
    Q_INVOKABLE bool isNearEnd(const QQuickItem* item) const;

    /// The list that `row` is a row of, if any.
    static ListContainer* Of(const QQuickItem* row);
    /// Where Tab enters the list: the row last focused, or its first, built if need be; none without rows.
    QQuickItem* EntryStop();

    /// Builds the rows that overlap `onView`, and a few of those near it; gives back the far ones. Returns
    /// the rows that are built, which are all near the view: it looks at those and the ones coming near
    /// only, whatever the length of the list. `onView` is in the coordinates of the rows' parent.
    std::vector<SceneObject*> KeepNear(const QRectF& onView);
    /// Gives back the built rows that do not overlap `onView`, as a hidden list does; they are built again
    /// as they come near.
    void KeepOnly(const QRectF& onView);
    /// Whether a row, or what holds its place, reaches into `area`, in the coordinates of the rows' parent.
    static bool Overlaps(const QQuickItem* row, const QRectF& area);

    bool IsLoading() const { return loading; }
    /// While the first page loads, the list holds what `firstPageWait` gives, if the app has set it.
    void SetLoading(bool value) {
        firstPage = value && RowCount() == 0 && firstPageWait ? firstPageWait(this) : nullptr;
        if (std::exchange(loading, value) != value) emit loadingChanged();
    }
    /// Tells the app that the player waits for this list's first page, until the handle is gone.
    static inline std::function<std::shared_ptr<void>(const QQuickItem* list)> firstPageWait;

signals:
    void loadingChanged();

protected:
    void PrepareSpawned(QQuickItem* row) override;
    void keyPressEvent(QKeyEvent* event) override;
    void itemChange(ItemChange change, const ItemChangeData& value) override;

private:
    /// A record's own key among the list's rows, its kind included; none for a record without an id.
    template <class Record>
    static QString KeyOf(const Record& record) {
        const QString kind = typeid(Record).name();
        if constexpr (requires { requires std::is_convertible_v<decltype(record.id), QString>; })
            return QString(record.id).isEmpty() ? QString() : kind + '#' + record.id;
        else if constexpr (requires { requires std::is_convertible_v<decltype(record.username), QString>; })
            return QString(record.username).isEmpty() ? QString() : kind + '#' + record.username;
        else
            return {};
    }

    std::shared_ptr<void> firstPage;
    /// A row of the list, in the order of their places, built or not.
    struct Entry {
        /// None for a row spawned by hand, which stays built.
        std::shared_ptr<const Builder> build;
        QPointer<SceneObject> row;
        /// Holds the place of a row that is not built.
        QPointer<QQuickItem> standIn;
        /// The record's key; none for a row without one.
        QString key;

        /// The row or its stand-in; none once it is gone.
        const QQuickItem* Item() const;
    };
    /// Whether the entry's row has been removed by something else than the list, as a closed notice is.
    static bool IsGone(const Entry& entry);
    void Append(Entry entry);
    /// The first entry whose item reaches down to `top`, and the first that starts below `bottom`.
    size_t FirstReaching(double top) const;
    size_t FirstAfter(double bottom) const;
    /// Forgets the entries that are gone.
    void Prune();
    void Release(Entry& entry);
    /// Builds the row in place of its stand-in; false when the building failed.
    bool Rebuild(Entry& entry);
    SceneObject* Build(const Builder& build);
    void Fit(QQuickItem* row) const;
    /// The entry whose row holds `item`; none when no row does.
    std::optional<size_t> EntryHolding(const QQuickItem* item) const;
    /// The entry that `key` moves the focus to from entry `from`; none for a key that moves nothing.
    std::optional<size_t> Moved(const QKeyEvent& key, size_t from) const;
    /// The first Tab stop at or within `item`, drawn or not, that it holds: a row, or the tile that it is.
    static QQuickItem* StopOf(QQuickItem* item);
    /// Puts the keyboard's focus on the entry's row, built if need be.
    bool FocusEntry(size_t index);
    /// Remembers the row that the keyboard's focus is in, where Tab comes back.
    void FollowFocus();

    double RowWidth() const { return rowWidth; }
    void SetRowWidth(double width);

    std::vector<Entry> entries;
    /// The entries from the first built row to the last.
    std::pair<size_t, size_t> built;
    Timer returnPages;
    /// The first row spawned while a builder runs.
    QPointer<SceneObject> spawned;
    bool building = false;
    double rowWidth = 0;
    bool loading = false;
    /// The entry last focused, where Tab enters the list.
    size_t current = 0;
    QMetaObject::Connection focusChanges;
    /// The repeats refused meanwhile, while `RefusingRepeats` runs.
    std::optional<int> repeats;
};
