/*
 * Fills a paged feed with news posts. RequestFor describes the request of one page and AddRows
 * builds a row from each post in the reply, while PagedPanel does the paging. The header is set up
 * before the base takes over, and the connected state and the notification call wait until the
 * panel is shown.
 */
#include "partners/news/HomeActuPanel.h"

#include "partners/news/Actuality.h"
#include "shell/MainManager.h"
#include "shell/Screens.h"
#include "shell/notifications/NotifManager.h"

void HomeActuPanel::OnShow(const Datas& datas, Callback callback) {
    header->FollowUser();
    PagedPanel::OnShow(datas, callback);
}

void HomeActuPanel::OnShown(const Datas&) {
    MainManager::Instance()->SetState(AppState::Connected);
    NotifManager::Instance()->OnGetIfNotif(true);
}

void HomeActuPanel::LogMenuOpen(const QString& OpenPage) {
    Analytics::LogEvent("Open_Menu ", {{"open_page", OpenPage}});
}

PagedPanel::Request HomeActuPanel::RequestFor(const Pager::Page& page) const {
    return {"getnews", {{"skip", page.skip}, {"limit", page.limit}, {"gift", false}}};
}

void HomeActuPanel::AddRows(const Json& reply) {
    for (const auto& item : ArrayField<Actuality>(reply, "news")) container->Add(item, rowTemplate);
}
