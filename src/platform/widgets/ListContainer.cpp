#include "platform/widgets/ListContainer.h"

#include <QKeyEvent>
#include <QQmlInfo>
#include <algorithm>
#include <span>

#include "platform/loop/Log.h"
#include "platform/loop/Loop.h"
#include "platform/scene/FocusHandoff.h"
#include "platform/services/Heap.h"
#include "platform/widgets/MyScrollView.h"
#include "platform/widgets/RowItem.h"

namespace {

/// Rows within this many views of the one on view stay built; a row further away is given back.
constexpr double KeptViews = 3;
/// Rows within this many views are built before they are reached, a few a frame.
constexpr double PreparedViews = 1;
// Counts rows off the view alone; those on view are built at once, however many they are.
constexpr int PreparedPerFrame = 2;
/// The rows at a list's end on which the keyboard's focus asks for the next page, in time for Tab to go on.
constexpr size_t NearEndRows = 3;
/// Rows come and go in pieces that the heap keeps once freed; once the list has been still for this long, it
/// hands them back to the system.
constexpr Seconds RestBeforeReturning = 1s;

}  // namespace

// Having a value in `repeats` is what makes `AddRow` refuse keys already listed. With "b" in the
// list, adding "a" and "b" appends one row and returns 1.
int ListContainer::RefusingRepeats(const std::function<void()>& add) {
    repeats = 0;
    const auto done = qScopeGuard([this] { repeats.reset(); });
    add();
    return *repeats;
}

// An empty key is never refused, nor is a key whose row has gone. A builder that makes no row
// leaves no entry.
void ListContainer::AddRow(Builder build, const QString& key) {
    if (repeats && !key.isEmpty() && std::ranges::any_of(entries, [&](const Entry& entry) {
            return entry.key == key && !IsGone(entry);
        })) {
        ++*repeats;
        return;
    }
    auto kept = std::make_shared<const Builder>(std::move(build));
    if (SceneObject* row = Build(*kept)) Append({std::move(kept), row, {}, key});
}

void ListContainer::Append(Entry entry) {
    if (built.first == built.second) built.first = entries.size();
    entries.push_back(std::move(entry));
    built.second = entries.size();
}

// The row comes back through `PrepareSpawned`, which sets `spawned` while `building` holds. If the
// builder throws, the flag is reset but `spawned` stays, so that `Rebuild` can destroy what was
// begun.
SceneObject* ListContainer::Build(const Builder& build) {
    spawned = nullptr;
    building = true;
    const auto done = qScopeGuard([this] { building = false; });
    build(this);
    return spawned;
}

void ListContainer::PrepareSpawned(QQuickItem* row) {
    Fit(row);
    auto* object = qobject_cast<SceneObject*>(row);
    // Spawned by hand: it has no record to be built again from.
    if (!building) return Append({nullptr, object, {}, {}});
    if (spawned) {
        qmlWarning(row) << "A record builds more than one row; the list keeps the first";
    } else {
        spawned = object;
        if (!qobject_cast<RowItem*>(row)) qmlWarning(row) << "A row of a list must be a ListRow";
    }
}

void ListContainer::Fit(QQuickItem* row) const {
    if (rowWidth > 0) row->setWidth(rowWidth);
}

void ListContainer::SetRowWidth(double width) {
    rowWidth = width;
    for (const Entry& entry : entries)
        if (QQuickItem* item = entry.row ? entry.row.data() : entry.standIn.data()) Fit(item);
}

// The entries are emptied before anything is deleted, so code that runs meanwhile finds no pointer
// to an item on its way out.
void ListContainer::Clear() {
    current = 0;
    for (const Entry& entry : std::exchange(entries, {})) delete entry.standIn;
    built = {};
    DestroyChildren({Placeholder});
}

int ListContainer::AddPage(Page page, const std::function<void()>& add) {
    switch (page) {
        case Page::First: add(); return 0;
        case Page::Later: return RefusingRepeats(add);
        case Page::Again: Refill(add); return 0;
    }
    return 0;
}

// Fills the list anew and puts the focus back by place and by the control's object name. With the
// focus on "play" in entry 4 and three new rows, the index becomes min(4, 2) = 2, and the focus
// goes to "play" in that row if it is a stop, else to the row's first stop.
void ListContainer::Refill(const std::function<void()>& fill) {
    QQuickWindow* window = this->window();
    QQuickItem* focus = window ? window->activeFocusItem() : nullptr;
    const auto holder = std::ranges::find_if(entries, [&](const Entry& entry) {
        return focus && entry.row && (entry.row == focus || entry.row->isAncestorOf(focus));
    });
    const bool held = holder != entries.end();
    // Taken as a number, since `Clear` leaves the iterator without its list.
    const auto place = holder - entries.begin();
    const QString control = focus ? focus->objectName() : QString();
    // Parked where no row is, so that the rows that go do not hand it on to one another.
    if (held) window->contentItem()->forceActiveFocus(Qt::OtherFocusReason);
    Clear();
    fill();
    if (!held) return;
    // Laid out first, so that the view that brings the focus in scrolls to where the row now lies, and keeps
    // it built.
    for (QQuickItem* item = entries.empty() ? this : entries.front().Item()->parentItem(); item;
         item = item->parentItem())
        item->ensurePolished();
    SceneObject* row = entries.empty() ? nullptr : entries[std::min<size_t>(place, entries.size() - 1)].row;
    QQuickItem* target = row ? FocusHandoff::FirstStopIn(row) : nullptr;
    if (auto* same = row && !control.isEmpty() ? row->findChild<QQuickItem*>(control) : nullptr;
        same && FocusHandoff::IsStop(same))
        target = same;
    if (target) return target->forceActiveFocus(Qt::TabFocusReason);
    // No row to be on: beside the list, as when a row goes.
    FocusHandoff::ToNeighbour(this);
}

bool ListContainer::isNearEnd(const QQuickItem* item) const {
    const size_t last = std::min<size_t>(entries.size(), NearEndRows);
    return std::any_of(entries.end() - static_cast<std::ptrdiff_t>(last), entries.end(),
                       [&](const Entry& entry) {
                           return entry.row && (entry.row == item || entry.row->isAncestorOf(item));
                       });
}

int ListContainer::RowCount() const {
    const auto released = std::ranges::count_if(entries, [](const Entry& entry) { return entry.standIn; });
    return static_cast<int>(Rows().size() + released);
}

bool ListContainer::Overlaps(const QQuickItem* row, const QRectF& area) {
    return row->y() <= area.bottom() && row->y() + row->height() >= area.top();
}

bool ListContainer::IsGone(const Entry& entry) {
    return entry.row ? entry.row->IsDestroyed() : !entry.standIn;
}

// Null for an entry that is gone, so `KeepNear` prunes before it searches by position.
const QQuickItem* ListContainer::Entry::Item() const {
    if (row) return row;
    return standIn;
}

// A binary search, which needs the entries in order from top to bottom. Cells at y 0 with heights
// 50 and 100 and a top of 80 first give the second cell; the loop steps back to the first.
size_t ListContainer::FirstReaching(double top) const {
    auto first = std::ranges::partition_point(
        entries, [&](const Entry& entry) { return entry.Item()->y() + entry.Item()->height() < top; });
    // Cells of one line of a grid may end at different heights: the whole line counts.
    while (first != entries.begin() && first != entries.end() &&
           std::prev(first)->Item()->y() == first->Item()->y())
        --first;
    return first - entries.begin();
}

// The end of a half-open range: rows at y 0, 50 and 100 with a bottom of 60 give 2.
size_t ListContainer::FirstAfter(double bottom) const {
    return std::ranges::partition_point(entries,
                                        [&](const Entry& entry) { return entry.Item()->y() <= bottom; }) -
           entries.begin();
}

// Erasing shifts the indices, so `current` is found again by its row; if that row went, the index
// stays and means the row that took its place. `built` widens to the whole list, which is correct
// if loose, until the next pass narrows it.
void ListContainer::Prune() {
    const SceneObject* focused = current < entries.size() ? entries[current].row.data() : nullptr;
    std::erase_if(entries, IsGone);
    const auto kept =
        std::ranges::find(entries, focused, [](const Entry& entry) { return entry.row.data(); });
    current = focused && kept != entries.end() ? kept - entries.begin()
                                               : std::min(current, entries.empty() ? 0 : entries.size() - 1);
    built = {0, entries.size()};
}

// Returns the built rows in order after one pass of swaps. With a view from 3000 to 3600, entries
// from 2400 to 4200 get built and rows from 1200 to 5400 are kept; the gap stops a small scroll
// back and forth from rebuilding the same rows.
std::vector<SceneObject*> ListContainer::KeepNear(const QRectF& onView) {
    // Only a built row can be removed by something else, and every built row is in `built`.
    const auto inBuilt = std::span(entries).subspan(built.first, built.second - built.first);
    if (std::ranges::any_of(inBuilt, IsGone)) Prune();

    const double view = onView.height();
    const std::pair kept{FirstReaching(onView.top() - KeptViews * view),
                         FirstAfter(onView.bottom() + KeptViews * view)};
    const std::pair near{FirstReaching(onView.top() - PreparedViews * view),
                         FirstAfter(onView.bottom() + PreparedViews * view)};
    const auto within = [](size_t index, std::pair<size_t, size_t> range) {
        return index >= range.first && index < range.second;
    };
    const std::pair looked{std::min(built.first, near.first), std::max(built.second, near.second)};
    std::vector<SceneObject*> rows;

    std::pair nowBuilt{entries.size(), size_t{0}};
    bool gone = false;
    int prepared = 0;
    for (size_t index = looked.first; index < looked.second; ++index) {
        Entry& entry = entries[index];
        // A row without a builder stays however far it is, as it could not be made again.
        if (entry.row && entry.build && !within(index, kept)) {
            Release(entry);
            continue;
        }
        if (!entry.row && within(index, near) &&
            (Overlaps(entry.standIn, onView) || prepared++ < PreparedPerFrame)) {
            if (!Rebuild(entry)) {
                // Leaves the entry with neither item; it is erased after the loop, as erasing here
                // would shift the indices still to come.
                delete entry.standIn;
                gone = true;
            }
        }
        if (!entry.row) continue;
        rows.push_back(entry.row);
        nowBuilt = {std::min(nowBuilt.first, index), index + 1};
    }
    built = nowBuilt.first < nowBuilt.second ? nowBuilt : std::pair{size_t{0}, size_t{0}};
    if (gone) Prune();
    return rows;
}

// Gives back each built row that has a builder and does not touch the view, without the margins of
// `KeepNear`, and builds nothing.
void ListContainer::KeepOnly(const QRectF& onView) {
    std::pair nowBuilt{entries.size(), size_t{0}};
    for (size_t index = built.first; index < built.second; ++index) {
        Entry& entry = entries[index];
        if (IsGone(entry)) continue;
        if (entry.row && entry.build && !Overlaps(entry.row, onView)) Release(entry);
        if (entry.row) nowBuilt = {std::min(nowBuilt.first, index), index + 1};
    }
    built = nowBuilt.first < nowBuilt.second ? nowBuilt : std::pair{size_t{0}, size_t{0}};
}

void ListContainer::Release(Entry& entry) {
    if (auto* row = qobject_cast<RowItem*>(entry.row)) row->CheckClips();
    SceneObject* row = std::exchange(entry.row, nullptr);
    auto* standIn = new QQuickItem(row->parentItem());
    standIn->setPosition(row->position());
    standIn->setSize(row->size());
    standIn->stackBefore(row);
    entry.standIn = standIn;
    row->Destroy();
    // Each release starts the wait again, so the pages go back once after a burst of them.
    returnPages.Cancel();
    returnPages = Loop::Get().AfterRealTime(this, RestBeforeReturning, Heap::ReturnFreePages);
}

bool ListContainer::Rebuild(Entry& entry) {
    SceneObject* row = nullptr;
    if (!Guard([&] { row = Build(*entry.build); }) || !row) {
        if (spawned) spawned->Destroy();
        return false;
    }
    row->setPosition(entry.standIn->position());
    row->stackBefore(entry.standIn);
    delete entry.standIn;
    entry.row = row;
    return true;
}

// Searches depth first in child order and skips whatever lies in a hidden or disabled child.
QQuickItem* ListContainer::StopOf(QQuickItem* item) {
    if (item->activeFocusOnTab()) return item;
    for (QQuickItem* child : item->childItems())
        if (child->isVisible() && child->isEnabled())
            if (QQuickItem* found = StopOf(child)) return found;
    return nullptr;
}

ListContainer* ListContainer::Of(const QQuickItem* row) {
    if (!qobject_cast<const RowItem*>(row)) return nullptr;
    for (QQuickItem* above = row->parentItem(); above; above = above->parentItem())
        if (auto* list = qobject_cast<ListContainer*>(above)) return list;
    return nullptr;
}

std::optional<size_t> ListContainer::EntryHolding(const QQuickItem* item) const {
    const RowItem* row = RowItem::Around(item);
    if (!row) return std::nullopt;
    const auto found = std::ranges::find(entries, row, [](const Entry& entry) { return entry.row.data(); });
    if (found == entries.end()) return std::nullopt;
    return found - entries.begin();
}

void ListContainer::itemChange(ItemChange change, const ItemChangeData& value) {
    SceneObject::itemChange(change, value);
    if (change != ItemSceneChange) return;
    // Drops the old window's signal first, since `FollowFocus` asks the present `window()`, which
    // is null once the list has left its scene.
    disconnect(focusChanges);
    if (value.window)
        focusChanges =
            connect(value.window, &QQuickWindow::activeFocusItemChanged, this, &ListContainer::FollowFocus);
}

void ListContainer::FollowFocus() {
    // When the focus leaves the list, `current` stays, so `EntryStop` returns to the row last
    // used.
    if (const auto held = EntryHolding(window()->activeFocusItem())) current = *held;
}

// May build a released row again, as the focus needs a real item. Null when the list is empty, the
// row cannot be built, or it has nothing to stop on.
QQuickItem* ListContainer::EntryStop() {
    if (entries.empty()) return nullptr;
    current = std::min(current, entries.size() - 1);
    Entry& entry = entries[current];
    if (!entry.row && !(entry.standIn && Rebuild(entry))) return nullptr;
    // Among the built ones, so that the list gives it back once it is far.
    built = built.first == built.second
                ? std::pair{current, current + 1}
                : std::pair{std::min(built.first, current), std::max(built.second, current + 1)};
    return StopOf(entry.row);
}

bool ListContainer::FocusEntry(size_t index) {
    current = index;
    QQuickItem* stop = EntryStop();
    if (!stop) return false;
    stop->forceActiveFocus(Qt::TabFocusReason);
    return true;
}

// No value means that the key is not the list's; at an edge the same index comes back instead.
// With three columns and nine entries, Down from 7 gives min(10, 8) = 8 and Up gives 4. `from`
// must be a valid index, so the list is not empty here.
std::optional<size_t> ListContainer::Moved(const QKeyEvent& key, size_t from) const {
    const size_t last = entries.size() - 1;
    // A container without a `columns` property reads as 0 and counts as one column, where Left and
    // Right are not taken.
    const auto columns = static_cast<size_t>(std::max(1, property("columns").toInt()));
    const auto* scroller = FindInParents<MyScrollView>();
    const double view = scroller ? scroller->height() : window()->height();
    const QQuickItem* item = entries[from].Item();
    switch (key.key()) {
        case Qt::Key_Down: return std::min(from + columns, last);
        case Qt::Key_Up: return from >= columns ? from - columns : 0;
        case Qt::Key_Right: return columns > 1 ? std::min(from + 1, last) : std::optional<size_t>();
        case Qt::Key_Left: return columns > 1 && from > 0 ? from - 1 : std::optional<size_t>();
        case Qt::Key_Home: return 0;
        case Qt::Key_End: return last;
        // The last row that begins within a view below this one's top, or the first that ends within one
        // above.
        case Qt::Key_PageDown:
            // With rows 50 high and a view of 200, the first row leads to index 4, at y 200. The
            // clamp makes a row taller than the view still move on by one.
            return std::clamp(FirstAfter(item->y() + view) - 1, std::min(from + 1, last), last);
        case Qt::Key_PageUp:
            return std::min(FirstReaching(item->y() + item->height() - view), from > 0 ? from - 1 : 0);
        default: return std::nullopt;
    }
}

void ListContainer::keyPressEvent(QKeyEvent* event) {
    const auto from = EntryHolding(window()->activeFocusItem());
    const auto to = from ? Moved(*event, *from) : std::nullopt;
    // A key that is not accepted goes on to the parent item; one that is taken at an edge stops
    // here though the focus does not move.
    event->setAccepted(to.has_value());
    if (to && *to != *from) FocusEntry(*to);
}
