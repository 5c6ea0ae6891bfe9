#include "platform/widgets/ListContainer.h"

#include "platform/loop/Log.h"
#include "platform/loop/Loop.h"
#include "platform/services/Heap.h"

namespace {

/// Rows within this many views of the one on view stay built; a row further away is given back.
constexpr double KeptViews = 3;
/// Rows within this many views are built before they are reached, a few a frame.
constexpr double PreparedViews = 1;
constexpr int PreparedPerFrame = 2;
/// Rows come and go in pieces that the heap keeps once freed; once the list has been still for this long, it
/// hands them back to the system.
constexpr Seconds RestBeforeReturning = 1s;

bool Overlaps(const QQuickItem* item, double top, double bottom) {
    return item->y() <= bottom && item->y() + item->height() >= top;
}

}  // namespace

void ListContainer::AddRow(Builder build) {
    auto kept = std::make_shared<const Builder>(std::move(build));
    if (SceneObject* row = Build(*kept)) entries.push_back({std::move(kept), row, {}});
}

SceneObject* ListContainer::Build(const Builder& build) {
    spawned = nullptr;
    building = true;
    const auto done = qScopeGuard([this] { building = false; });
    build(this);
    return spawned;
}

void ListContainer::PrepareSpawned(QQuickItem* row) {
    Fit(row);
    if (building && !spawned) spawned = qobject_cast<SceneObject*>(row);
}

void ListContainer::Fit(QQuickItem* row) const {
    if (rowWidth > 0) row->setWidth(rowWidth);
}

void ListContainer::SetRowWidth(double width) {
    rowWidth = width;
    for (SceneObject* row : Rows()) Fit(row);
    for (const Entry& entry : entries)
        if (entry.standIn) Fit(entry.standIn);
}

void ListContainer::Clear() {
    for (const Entry& entry : std::exchange(entries, {})) delete entry.standIn;
    DestroyChildren({Placeholder});
}

int ListContainer::RowCount() const {
    const auto released = std::ranges::count_if(entries, [](const Entry& entry) { return entry.standIn; });
    return static_cast<int>(Rows().size() + released);
}

bool ListContainer::IsGone(const Entry& entry) {
    return entry.row ? entry.row->IsDestroyed() : !entry.standIn;
}

void ListContainer::KeepNear(const QRectF& onView) {
    std::erase_if(entries, IsGone);
    const double view = onView.height();
    int prepared = 0;
    for (Entry& entry : entries) {
        if (entry.row) {
            if (!Overlaps(entry.row, onView.top() - KeptViews * view, onView.bottom() + KeptViews * view))
                Release(entry);
            continue;
        }
        const bool isOnView = Overlaps(entry.standIn, onView.top(), onView.bottom());
        const bool isNear = Overlaps(entry.standIn, onView.top() - PreparedViews * view,
                                     onView.bottom() + PreparedViews * view);
        if (isOnView || (isNear && prepared++ < PreparedPerFrame)) {
            if (!Rebuild(entry)) delete entry.standIn;
        }
    }
    std::erase_if(entries, IsGone);
}

void ListContainer::Release(Entry& entry) {
    SceneObject* row = std::exchange(entry.row, nullptr);
    auto* standIn = new QQuickItem(row->parentItem());
    standIn->setPosition(row->position());
    standIn->setSize(row->size());
    standIn->stackBefore(row);
    entry.standIn = standIn;
    row->Destroy();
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
