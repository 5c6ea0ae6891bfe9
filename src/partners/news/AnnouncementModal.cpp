#include "partners/news/AnnouncementModal.h"

#include "shell/Screens.h"

void AnnouncementModal::OnShown(const Datas& datas) {
    if (datas.Size() == 0) return Close();
    annonceContainer->DestroyChildren();
    announcements.clear();
    announcement_ids.clear();
    for (size_t index = 0; index < datas.Size(); ++index) {
        const auto& announcement = datas.Get<Announcement>(index);
        announcement.SpawnInParent(annonceContainer, annonceTemplate);
        announcements << announcement.id;
    }
    slides->OnPage.Subscribe(this, &AnnouncementModal::pageCheck);
    slides->Reset(static_cast<int>(announcements.size()));
}

void AnnouncementModal::pageCheck(int shown) {
    for (int index = 0; SceneObject * page : annonceContainer->Children()) page->SetActive(index++ == shown);
    pageText->SetText(QStringLiteral("Annonce %1/%2").arg(shown + 1).arg(announcements.size()));
    if (!announcement_ids.contains(announcements[shown])) announcement_ids << announcements[shown];
}

void AnnouncementModal::OnBack() {
    for (const QString& id : std::exchange(announcement_ids, {})) {
        Http().SendHTTPRequestAsJSON("announcements-viewed",
                                     {{"announcementsUsed", id}, {"appUUID", Config().appUUID}});
        if (Config().user) Config().user->announcementsViewed << id;
    }
    Close();
}
