#include "shell/navigation/PagedPanel.h"

#include "platform/widgets/MyScrollView.h"
#include "shell/link/HTTPManager.h"

void PagedPanel::OnShow(const Datas&, Callback callback) {
    initialized ? callback() : Refresh(callback);
}

void PagedPanel::OnUnload() {
    initialized = false;
    pager.Reset();
    container->Clear();
    EndWaiting();
}

void PagedPanel::Refresh(Callback callback) {
    initialized = false;
    container->Clear();
    Load(pager.First(), callback);
}

void PagedPanel::onScrollBarValueChange(double value) {
    if (const auto page = pager.Next(value)) Load(*page, {});
}

void PagedPanel::Load(const Pager::Page& page, Callback callback) {
    const auto [name, body] = RequestFor(page);
    container->SetLoading(true);
    Http().SendHTTPRequestAsJSON(name, body, this, [this, page, callback](const HTTPResponse& response) {
        if (pager.IsStale(page)) return;
        EndWaiting();
        const Json reply = response.AsJson();
        AddRows(reply);
        if (page.IsFirst() && container->Rows().empty()) container->Spawn(emptyTemplate);
        pager.Received(page, OptionalField<bool>(reply, "hasMore"));
        initialized = true;
        if (callback) callback();
    });
}

void PagedPanel::EndWaiting() {
    container->SetLoading(false);
    if (auto* list = container->FindInParents<MyScrollView>()) list->EndRefreshing();
}
