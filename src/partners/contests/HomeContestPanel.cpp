/*
 * Fills the list with contests, each id once. The request is the same for every page, so a second
 * load may repeat the first, and `AddRows` skips what is already listed.
 */
#include "partners/contests/HomeContestPanel.h"

#include "partners/contests/Contest.h"
#include "shell/Screens.h"

void HomeContestPanel::OnShow(const Datas&, Callback callback) {
    header->FollowUser();
    Refresh(callback);
}

PagedPanel::Request HomeContestPanel::RequestFor(const Pager::Page&) const {
    return {"getcontests", {{"appUUID", Config().appUUID}}};
}

void HomeContestPanel::AddRows(const Json& reply) {
    // No rows means a fresh load: ids kept from an earlier showing would make their contests be
    // skipped.
    if (container->RowCount() == 0) listedIds.clear();
    for (const auto& contest : ArrayField<Contest>(reply, "contests")) {
        if (listedIds.contains(contest.id)) continue;
        listedIds << contest.id;
        container->Add(contest, rowTemplate, true);
    }
}

bool HomeContestPanel::HasMore(const Pager::Page& page, const Json& reply) const {
    // The request names no page, so following "hasMore" further would ask the same thing for ever.
    return page.IsFirst() && PagedPanel::HasMore(page, reply);
}
