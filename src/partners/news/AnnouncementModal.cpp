/*
 * Builds one page per announcement, notes the pages reached and, on closing, reports each noted id
 * and adds it to the user's viewed list, which Announcement::GetAll consults. Pages and ids are
 * filled in the same loop, so a page's index is also that of its id.
 */
#include "partners/news/AnnouncementModal.h"

#include "shell/Screens.h"

void AnnouncementModal::OnShown(const Datas& datas) {
    if (datas.Size() == 0) return Close();
    pages->DestroyChildren();
    announcements.clear();
    announcement_ids.clear();
    for (size_t index = 0; index < datas.Size(); ++index) {
        const auto& announcement = datas.Get<Announcement>(index);
        announcement.SpawnInParent(pages, annonceTemplate);
        announcements << announcement.id;
    }
    PagedModal::OnShown(datas);
}

void AnnouncementModal::pageCheck(int pageIndex) {
    PagedModal::pageCheck(pageIndex);
    if (!announcement_ids.contains(announcements[pageIndex])) announcement_ids << announcements[pageIndex];
}

void AnnouncementModal::OnBack() {
    // The exchange empties the list as it is taken, so a second call does not report the same ids
    // again.
    for (const QString& id : std::exchange(announcement_ids, {})) {
        Http().SendHTTPRequestAsJSON("announcements-viewed",
                                     {{"announcementsUsed", id}, {"appUUID", Config().appUUID}});
        if (Config().user) Config().user->announcementsViewed << id;
    }
    Close();
}
