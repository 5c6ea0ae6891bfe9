/*
 * Loads a list page by page: `Load` sends the request that a subclass describes, and `Receive` has
 * the subclass add the rows. The pager picks each range and numbers the runs, so that a reply from
 * before a restart is dropped. `Refresh` starts over from an empty list, whereas `ReadAgain`
 * replaces the rows in place.
 */
#include "shell/navigation/PagedPanel.h"

#include "platform/widgets/MyScrollView.h"
#include "shell/config/Configuration.h"
#include "shell/link/HTTPManager.h"

void PagedPanel::OnShow(const Datas&, Callback callback) {
    // The callback is passed on, so the screen opens once the first page is in; a loaded list
    // opens at once.
    if (!initialized) return Refresh(callback);
    // Asked during a showing that is over, it was dropped.
    if (const auto page = pager.Awaited()) Load(*page, {});
    callback();
}

void PagedPanel::OnUnload() {
    initialized = false;
    // Makes replies still on their way stale, so they cannot fill the emptied list.
    pager.Reset();
    container->Clear();
    EndWaiting();
    // Loaded again, as for another space, the list starts at its top.
    if (auto* list = container->FindInParents<MyScrollView>()) list->ScrollToTop();
}

void PagedPanel::FollowSpace() {
    const QString& space = Config().RequireSpace().id;
    // Stores the current space while comparing, so a second call for the same space keeps the
    // list.
    if (std::exchange(loadedSpace, space) != space) OnUnload();
}

void PagedPanel::Refresh(Callback callback) {
    initialized = false;
    container->Clear();
    container->SetLoading(true);
    Load(pager.First(), callback);
}

void PagedPanel::onScrollBarValueChange(double value) {
    // Asking clears the pager's `hasMore`, so further scroll events at the end get no page until
    // this one is received.
    const auto page = pager.Next(value);
    if (!page) return;
    container->SetLoading(true);
    Load(*page, {});
}

void PagedPanel::Load(const Pager::Page& page, Callback callback) {
    const auto [name, body] = RequestFor(page);
    Http().SendHTTPRequestAsJSON(name, body, ListAsker(page),
                                 [this, page, callback](const HTTPResponse& response) {
                                     Receive(
                                         page, [&] { return response.AsJson(); }, callback);
                                 });
}

void PagedPanel::ReadAgain() {
    // With two pages received after the first, this asks for positions 0 to 30.
    if (initialized) Load(pager.Again(), {});
}

void PagedPanel::Receive(const Pager::Page& page, const std::function<Json()>& readReply,
                         const Callback& callback) {
    // Before `EndWaiting`, since a stale reply must not end the wait of the newer run.
    if (IsStale(page)) return;
    EndWaiting();
    const Json reply = readReply();
    const int repeats = container->AddPage(page.Kind(), [&] {
        const int rowsBefore = container->RowCount();
        AddRows(reply);
        // Counted inside the page's addition, so the empty row belongs to the first page.
        if (page.IsFirst() && container->RowCount() == rowsBefore) container->Spawn(emptyTemplate);
    });
    // Before the callback and `ReadAgain`, which must find this page counted among those shown.
    pager.Received(page, HasMore(page, reply));
    initialized = true;
    if (callback) callback();
    // The server's list has moved since the pages before were asked: rows may have come above them too.
    if (repeats > 0) ReadAgain();
}

bool PagedPanel::HasMore(const Pager::Page&, const Json& reply) const {
    return OptionalField<bool>(reply, "hasMore");
}

void PagedPanel::EndWaiting() {
    container->SetLoading(false);
    if (auto* list = container->FindInParents<MyScrollView>()) list->EndRefreshing();
}
